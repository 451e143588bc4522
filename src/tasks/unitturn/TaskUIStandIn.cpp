/*
 * Records the Execute, Activate and Deactivate calls of an interface sub-task in StandInCalls and
 * does nothing else for the turn.
 */
#include "tasks/unitturn/TaskUIStandIn.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::UnitTurn::Tasks {

Brasswick::Engine::Routine TaskUIStandIn::Execute()
{
    Blackbox::StandInCalls::Note(name);
    co_return;
}

void TaskUIStandIn::Activate()
{
    Blackbox::StandInCalls::Note(name + " Activate");
}

void TaskUIStandIn::Deactivate()
{
    Blackbox::StandInCalls::Note(name + " Deactivate");
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
