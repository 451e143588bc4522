#pragma once

#include "platform/routines/Routine.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// The part of a node task that works on the node's life; TaskNode runs it when the node has
// that capability.
class IExecuteINodeDestroyable {
public:
    virtual ~IExecuteINodeDestroyable() = default;
    virtual Brasswick::Engine::Routine Execute(Entities::INodeDestroyable* component) = 0;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
