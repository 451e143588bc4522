#include "tasks/battle/TaskOrrivaxUpdateBattlefield.h"

#include "blackbox/StandInCalls.h"

#include <string>

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskOrrivaxUpdateBattlefield::Execute()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note(std::string("TaskOrrivaxUpdateBattlefield ") + (loading ? "true" : "false"));
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
