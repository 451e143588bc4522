#pragma once

#include "platform/routines/Routine.h"

namespace Cindral::Dungeon::Entities {
class INodeTacticalPointCollectable;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// The part of a node task that works on the node's cognition collectable; TaskNode runs it when the node has
// that capability.
class IExecuteINodeTacticalPointCollectable {
public:
    virtual ~IExecuteINodeTacticalPointCollectable() = default;
    virtual Brasswick::Engine::Routine Execute(Entities::INodeTacticalPointCollectable* component) = 0;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
