#pragma once

#include "platform/routines/Routine.h"

namespace Cindral::Dungeon::Entities {
class INodeBuffable;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// The part of a node task that works on the node's buffs; TaskNode runs it when the node has
// that capability.
class IExecuteINodeBuffable {
public:
    virtual ~IExecuteINodeBuffable() = default;
    virtual Brasswick::Engine::Routine Execute(Entities::INodeBuffable* component) = 0;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
