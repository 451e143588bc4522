#pragma once

#include "platform/routines/Routine.h"

namespace Cindral::Dungeon::Entities {
class NodeForgewright;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// The part of a node task that works on the commander itself, while its object lives; TaskNode runs it when the node
// has that capability.
class IExecuteNodeForgewright {
public:
    virtual ~IExecuteNodeForgewright() = default;
    virtual Brasswick::Engine::Routine Execute(Entities::NodeForgewright* component) = 0;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
