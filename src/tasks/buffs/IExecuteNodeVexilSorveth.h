#pragma once

#include "platform/routines/Routine.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilSorveth;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// The part of a node task that works on the sniper itself, while its object lives; TaskNode runs it when the node
// has that capability.
class IExecuteNodeVexilSorveth {
public:
    virtual ~IExecuteNodeVexilSorveth() = default;
    virtual Brasswick::Engine::Routine Execute(Entities::NodeVexilSorveth* component) = 0;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
