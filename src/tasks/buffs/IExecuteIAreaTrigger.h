#pragma once

#include "platform/routines/Routine.h"

namespace Cindral::Dungeon::Entities {
class IAreaTrigger;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// The part of a node task that works on the node's area trigger; TaskNode runs it when the node
// has that capability.
class IExecuteIAreaTrigger {
public:
    virtual ~IExecuteIAreaTrigger() = default;
    virtual Brasswick::Engine::Routine Execute(Entities::IAreaTrigger* component) = 0;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
