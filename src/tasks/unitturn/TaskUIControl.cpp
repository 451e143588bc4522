#include "tasks/unitturn/TaskUIControl.h"

#include "blackbox/StandInCalls.h"

#include <string>

namespace Cindral::Dungeon::UnitTurn::Tasks {

Brasswick::Engine::Routine TaskUIControl::Execute()
{
    Blackbox::StandInCalls::Note("TaskUIControl " + context.Name());
    co_return;
}

void TaskUIControl::Activate()
{
    Blackbox::StandInCalls::Note("TaskUIControl " + context.Name() + " Activate");
}

void TaskUIControl::Deactivate()
{
    Blackbox::StandInCalls::Note("TaskUIControl " + context.Name() + " Deactivate");
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
