#include "tasks/battle/TaskCameraControl.h"

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskCameraControl::Execute()
{
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
