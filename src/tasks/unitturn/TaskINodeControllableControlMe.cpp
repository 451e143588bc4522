#include "tasks/unitturn/TaskINodeControllableControlMe.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::UnitTurn::Tasks {

Brasswick::Engine::Routine TaskINodeControllableControlMe::Execute()
{
    Blackbox::StandInCalls::Note("TaskINodeControllableControlMe");
    co_return;
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
