#pragma once

#include "tasks/buffs/TaskNode.h"
#include "tasks/buffs/IExecuteINodeControllable.h"
#include "tasks/buffs/IExecuteINodeDestroyable.h"
#include "tasks/buffs/IExecuteINodeHacker.h"

namespace Cindral::Dungeon::Entities {
class INodeControllable;
class INodeDestroyable;
class INodeHacker;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// One of the node's turns begins: its skills are a turn closer to ready with no use in the turn,
// a dead enemy counts down to its reanimation, a collector may collect again.
class TaskNodeBattleTurnBegin : public TaskNode,
                                public IExecuteINodeControllable,
                                public IExecuteINodeDestroyable,
                                public IExecuteINodeHacker {
public:
    using TaskNode::TaskNode;

    using TaskNode::Execute;
    Brasswick::Engine::Routine Execute(Entities::INodeControllable* component) override;
    Brasswick::Engine::Routine Execute(Entities::INodeDestroyable* component) override;
    Brasswick::Engine::Routine Execute(Entities::INodeHacker* component) override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
