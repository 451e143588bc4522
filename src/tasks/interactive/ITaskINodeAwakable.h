#pragma once

#include "blackbox/ITask.h"

namespace Cindral::Dungeon::Entities {
class INodeAwakable;
}

namespace Cindral::Dungeon::Blackbox::Tasks {

// A wake or sleep task of an awakable object's kind: the wrapper hands it the object before running it.
class ITaskINodeAwakable : public virtual ITask {
public:
    virtual void SetINodeAwakable(Entities::INodeAwakable* value) = 0;
};

} // namespace Cindral::Dungeon::Blackbox::Tasks
