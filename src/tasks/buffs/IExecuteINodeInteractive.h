#pragma once

#include "platform/routines/Routine.h"

namespace Cindral::Dungeon::Entities {
class INodeInteractive;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// The part of a node task that works on the node's interactive object; TaskNode runs it when the node has
// that capability.
class IExecuteINodeInteractive {
public:
    virtual ~IExecuteINodeInteractive() = default;
    virtual Brasswick::Engine::Routine Execute(Entities::INodeInteractive* component) = 0;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
