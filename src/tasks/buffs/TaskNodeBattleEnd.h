#pragma once

#include "tasks/buffs/TaskNode.h"
#include "tasks/buffs/IExecuteINodeControllable.h"
#include "tasks/buffs/IExecuteINodeBuffable.h"
#include "tasks/buffs/IExecuteINodeHacker.h"
#include "tasks/buffs/IExecuteINodeTacticalPointCollectable.h"
#include "tasks/buffs/IExecuteNodeOrbdrone.h"

namespace Cindral::Dungeon::Entities {
class INodeControllable;
class INodeBuffable;
class INodeHacker;
class INodeTacticalPointCollectable;
class NodeOrbdrone;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// The battle ends for the node: skills ready, cells blocked, gear reset, every buff that counts
// turns gone (the lasting ones may then give their end-of-battle bonus), collectors reset, the
// drone stops following.
class TaskNodeBattleEnd : public TaskNode,
                          public IExecuteINodeControllable,
                          public IExecuteINodeBuffable,
                          public IExecuteINodeHacker,
                          public IExecuteINodeTacticalPointCollectable,
                          public IExecuteNodeOrbdrone {
public:
    using TaskNode::TaskNode;

    using TaskNode::Execute;
    Brasswick::Engine::Routine Execute(Entities::INodeControllable* component) override;
    Brasswick::Engine::Routine Execute(Entities::INodeBuffable* component) override;
    Brasswick::Engine::Routine Execute(Entities::INodeHacker* component) override;
    Brasswick::Engine::Routine Execute(Entities::INodeTacticalPointCollectable* component) override;
    Brasswick::Engine::Routine Execute(Entities::NodeOrbdrone* component) override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
