#include "tasks/battle/TaskBattleCheckEnd.h"

#include "blackbox/StandInCalls.h"

#include <string>

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskBattleCheckEnd::Execute()
{
    const bool isEnd = standInIsEnd;
    Blackbox::StandInCalls::Note(std::string("TaskBattleCheckEnd ") + (isEnd ? "true" : "false"));
    if (callback) co_yield callback(isEnd);
}

} // namespace Cindral::Dungeon::Battle::Tasks
