#pragma once

#include "blackbox/ITask.h"

namespace Cindral::Dungeon::Entities {
class INodeInteractive;
}

namespace Cindral::Dungeon::Blackbox::Tasks {

// A phase task of an interactive object's kind: the wrapper hands it the object before running it.
class ITaskINodeInteractive : public virtual ITask {
public:
    virtual void SetINodeInteractive(Entities::INodeInteractive* value) = 0;
};

} // namespace Cindral::Dungeon::Blackbox::Tasks
