#include "tasks/unitturn/TaskINodeControllableControl.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::UnitTurn::Tasks {

Brasswick::Engine::Routine TaskINodeControllableControl::Execute()
{
    Blackbox::StandInCalls::Note("TaskINodeControllableControl");
    co_return;
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
