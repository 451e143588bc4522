#pragma once

#include "blackbox/ITaskSub.h"

namespace Cindral::Dungeon::Blackbox::Tasks {

// Several sub-tasks of its kind may be active together.
class ITaskSubMultiple : public virtual ITaskSub {};

} // namespace Cindral::Dungeon::Blackbox::Tasks
