#pragma once

#include "platform/routines/Routine.h"

namespace Cindral::Dungeon::Entities {
class NodeOrbdrone;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// The part of a node task that works on the drone itself, while its object lives; TaskNode runs it when the node
// has that capability.
class IExecuteNodeOrbdrone {
public:
    virtual ~IExecuteNodeOrbdrone() = default;
    virtual Brasswick::Engine::Routine Execute(Entities::NodeOrbdrone* component) = 0;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
