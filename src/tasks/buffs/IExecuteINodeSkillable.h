#pragma once

#include "platform/routines/Routine.h"

namespace Cindral::Dungeon::Entities {
class INodeSkillable;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// The part of a node task that works on the node's skills holder; TaskNode runs it when the node has
// that capability.
class IExecuteINodeSkillable {
public:
    virtual ~IExecuteINodeSkillable() = default;
    virtual Brasswick::Engine::Routine Execute(Entities::INodeSkillable* component) = 0;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
