#pragma once

#include "platform/routines/Routine.h"

namespace Cindral::Dungeon::Entities {
class IAreaSpawn;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// The part of a node task that works on the node's spawn zone; TaskNode runs it when the node
// has that capability.
class IExecuteIAreaSpawn {
public:
    virtual ~IExecuteIAreaSpawn() = default;
    virtual Brasswick::Engine::Routine Execute(Entities::IAreaSpawn* component) = 0;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
