#pragma once

#include "blackbox/ITask.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
class INodePlayer;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Blackbox::Tasks {

// A task a destroyable kind hands out for one of its own moments (its disintegration): the
// caller gives it the unit and the one credited with the event, then runs it.
class ITaskINodeDestroyable : public virtual ITask {
public:
    virtual ITaskINodeDestroyable& SetINodeDestroyable(Entities::INodeDestroyable* unit) = 0;
    virtual ITaskINodeDestroyable& SetSource(Entities::INodePlayer* source) = 0;
};

} // namespace Cindral::Dungeon::Blackbox::Tasks
