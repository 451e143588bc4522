#pragma once

#include "blackbox/ITask.h"

namespace Cindral::Dungeon::Entities {
class INodeSkillable;
}

namespace Cindral::Dungeon::Interactive::Tasks {

// A task a trigger zone runs when a unit sets it off: it is told which unit did.
class ITaskIAreaTrigger : public virtual Blackbox::Tasks::ITask {
public:
    virtual void SetINodeSkillable(Entities::INodeSkillable* value) = 0;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
