#pragma once

#include "blackbox/ITaskActive.h"

namespace Cindral::Dungeon::Blackbox::Tasks {

// Updated once per frame while it is in the task manager's per-frame set.
class ITaskUpdatable : public virtual ITaskActive {
public:
    virtual void Update() = 0;
};

} // namespace Cindral::Dungeon::Blackbox::Tasks
