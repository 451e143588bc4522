#pragma once

#include "tasks/buffs/TaskNode.h"
#include "tasks/buffs/IExecuteINodeControllable.h"
#include "tasks/buffs/IExecuteINodeBuffable.h"
#include "tasks/buffs/IExecuteINodeHacker.h"

namespace Cindral::Dungeon::Entities {
class INodeControllable;
class INodeBuffable;
class INodeHacker;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// A battle starts for the node: its cells block, its skills are ready with no use yet, its gear
// is reset, its start-of-battle buffs act and a collector may collect again.
class TaskNodeBattleStart : public TaskNode,
                            public IExecuteINodeControllable,
                            public IExecuteINodeBuffable,
                            public IExecuteINodeHacker {
public:
    using TaskNode::TaskNode;

    using TaskNode::Execute;
    Brasswick::Engine::Routine Execute(Entities::INodeControllable* component) override;
    Brasswick::Engine::Routine Execute(Entities::INodeBuffable* component) override;
    Brasswick::Engine::Routine Execute(Entities::INodeHacker* component) override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
