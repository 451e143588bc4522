#pragma once

#include "platform/routines/Routine.h"

namespace Cindral::Dungeon::Entities {
class NodeKyrathiForgewright;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// The part of a node task that works on the sect commander, while its object lives; TaskNode runs it when the node
// has that capability.
class IExecuteNodeKyrathiForgewright {
public:
    virtual ~IExecuteNodeKyrathiForgewright() = default;
    virtual Brasswick::Engine::Routine Execute(Entities::NodeKyrathiForgewright* component) = 0;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
