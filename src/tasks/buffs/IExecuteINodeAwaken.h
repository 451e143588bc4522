#pragma once

#include "platform/routines/Routine.h"

namespace Cindral::Dungeon::Entities {
class INodeAwakable;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// The part of a node task that works on the node's awakening; TaskNode runs it when the node has
// that capability.
class IExecuteINodeAwaken {
public:
    virtual ~IExecuteINodeAwaken() = default;
    virtual Brasswick::Engine::Routine Execute(Entities::INodeAwakable* component) = 0;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
