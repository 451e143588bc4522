#include "tasks/unitturn/TaskUIEndTurn.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::UnitTurn::Tasks {

Brasswick::Engine::Routine TaskUIEndTurn::Execute()
{
    Blackbox::StandInCalls::Note("TaskUIEndTurn");
    co_return;
}

void TaskUIEndTurn::Activate()
{
    Blackbox::StandInCalls::Note("TaskUIEndTurn Activate");
}

void TaskUIEndTurn::Deactivate()
{
    Blackbox::StandInCalls::Note("TaskUIEndTurn Deactivate");
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
