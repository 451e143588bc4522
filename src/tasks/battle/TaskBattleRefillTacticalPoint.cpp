#include "tasks/battle/TaskBattleRefillTacticalPoint.h"

#include "blackbox/StandInCalls.h"

#include <string>

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskBattleRefillTacticalPoint::Execute()
{
    Blackbox::StandInCalls::Note(std::string("TaskBattleRefillTacticalPoint instant ") + (instant ? "1" : "0"));
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
