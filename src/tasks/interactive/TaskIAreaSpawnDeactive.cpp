/*
 * Ends at once; the co_return is what makes Execute a coroutine.
 */
#include "tasks/interactive/TaskIAreaSpawnDeactive.h"

namespace Cindral::Dungeon::Interactive::Tasks {

Brasswick::Engine::Routine TaskIAreaSpawnDeactive::Execute() { co_return; }

} // namespace Cindral::Dungeon::Interactive::Tasks
