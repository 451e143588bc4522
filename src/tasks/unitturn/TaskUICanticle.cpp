#include "tasks/unitturn/TaskUICanticle.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::UnitTurn::Tasks {

Brasswick::Engine::Routine TaskUICanticle::Execute()
{
    Blackbox::StandInCalls::Note("TaskUICanticle");
    co_return;
}

void TaskUICanticle::Activate()
{
    Blackbox::StandInCalls::Note("TaskUICanticle Activate");
}

void TaskUICanticle::Deactivate()
{
    Blackbox::StandInCalls::Note("TaskUICanticle Deactivate");
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
