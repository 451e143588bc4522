#pragma once

#include "blackbox/ITask.h"

namespace Cindral::Dungeon::Blackbox::Tasks {

// A task a saved entity hands out to take back what its loaded records alone cannot restore;
// run last when the records are injected.
class ITaskInjectData : public virtual ITask {};

} // namespace Cindral::Dungeon::Blackbox::Tasks
