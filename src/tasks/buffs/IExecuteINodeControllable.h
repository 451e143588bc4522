#pragma once

#include "platform/routines/Routine.h"

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// The part of a node task that works on the node's unit; TaskNode runs it when the node has
// that capability.
class IExecuteINodeControllable {
public:
    virtual ~IExecuteINodeControllable() = default;
    virtual Brasswick::Engine::Routine Execute(Entities::INodeControllable* component) = 0;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
