#pragma once

#include "platform/routines/Routine.h"

namespace Cindral::Dungeon::Entities {
class INodeHacker;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// The part of a node task that works on the node's collector; TaskNode runs it when the node has
// that capability.
class IExecuteINodeHacker {
public:
    virtual ~IExecuteINodeHacker() = default;
    virtual Brasswick::Engine::Routine Execute(Entities::INodeHacker* component) = 0;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
