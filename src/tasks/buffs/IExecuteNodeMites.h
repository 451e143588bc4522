#pragma once

#include "platform/routines/Routine.h"

namespace Cindral::Dungeon::Entities {
class NodeMites;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// The part of a node task that works on the swarm itself, while its object lives; TaskNode runs it when the node
// has that capability.
class IExecuteNodeMites {
public:
    virtual ~IExecuteNodeMites() = default;
    virtual Brasswick::Engine::Routine Execute(Entities::NodeMites* component) = 0;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
