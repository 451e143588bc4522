#pragma once

#include "blackbox/ITaskSub.h"

namespace Cindral::Dungeon::Blackbox::Tasks {

// At most one active sub-task of its kind: starting it stops and drops the others of the kind.
class ITaskSubSingle : public virtual ITaskSub {};

} // namespace Cindral::Dungeon::Blackbox::Tasks
