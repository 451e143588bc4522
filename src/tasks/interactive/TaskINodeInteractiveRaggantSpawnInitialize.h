#pragma once

#include "entities/NodeRaggantSpawn.h"
#include "tasks/interactive/TaskINodeInteractive.h"

namespace Cindral::Dungeon::Interactive::Tasks {

// Nothing to set up when the battle starts: it ends at once.
class TaskINodeInteractiveRaggantSpawnInitialize : public TaskINodeInteractive<Entities::NodeRaggantSpawn> {};

} // namespace Cindral::Dungeon::Interactive::Tasks
