#pragma once

#include "entities/NodeSarcophagus.h"
#include "tasks/interactive/TaskINodeInteractive.h"

namespace Cindral::Dungeon::Interactive::Tasks {

// Nothing to set up when the battle starts: it ends at once.
class TaskINodeInteractiveSarcophagusInitialize : public TaskINodeInteractive<Entities::NodeSarcophagus> {};

} // namespace Cindral::Dungeon::Interactive::Tasks
