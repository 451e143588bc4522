#include "tasks/battle/TaskCanticleInitialize.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskCanticleInitialize::Execute()
{
    Blackbox::StandInCalls::Note("TaskCanticleInitialize");
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
