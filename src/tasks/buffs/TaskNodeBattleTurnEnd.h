#pragma once

#include "tasks/buffs/TaskNode.h"
#include "tasks/buffs/IExecuteINodeControllable.h"
#include "tasks/buffs/IExecuteINodeHacker.h"

namespace Cindral::Dungeon::Entities {
class INodeControllable;
class INodeHacker;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// One of the node's turns ends. Nothing changes on the node itself; the event is there for the
// order of the turn's moments.
class TaskNodeBattleTurnEnd : public TaskNode,
                              public IExecuteINodeControllable,
                              public IExecuteINodeHacker {
public:
    using TaskNode::TaskNode;

    using TaskNode::Execute;
    Brasswick::Engine::Routine Execute(Entities::INodeControllable* component) override;
    Brasswick::Engine::Routine Execute(Entities::INodeHacker* component) override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
