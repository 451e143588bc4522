#pragma once

#include "entities/NodeMitesTrap.h"
#include "tasks/interactive/TaskINodeInteractive.h"

namespace Cindral::Dungeon::Interactive::Tasks {

// Nothing to set up when the battle starts: it ends at once.
class TaskINodeInteractiveMitesTrapInitialize : public TaskINodeInteractive<Entities::NodeMitesTrap> {};

} // namespace Cindral::Dungeon::Interactive::Tasks
