#include "tasks/exploration/TaskDungeonAwakeInitialize.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskDungeonAwakeInitialize::Execute()
{
    Blackbox::StandInCalls::Note("TaskDungeonAwakeInitialize");
    co_return;
}

} // namespace Cindral::Dungeon::Exploration::Tasks
