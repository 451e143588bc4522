#pragma once

#include "platform/routines/Routine.h"

namespace Cindral::Dungeon::Entities {
class Node;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// The part of a node task that works on the grid node itself; TaskNode runs it when the node has
// that capability.
class IExecuteNode {
public:
    virtual ~IExecuteNode() = default;
    virtual Brasswick::Engine::Routine Execute(Entities::Node* component) = 0;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
