#pragma once

#include "blackbox/ITask.h"

namespace Cindral::Dungeon::Blackbox::Tasks {

// A task a saved object hands out to rebuild its derived state once a save is loaded (before
// or after the grids are scanned again); the restore gives it its lane and runs it.
class ITaskLoadData : public virtual ITask {};

} // namespace Cindral::Dungeon::Blackbox::Tasks
