#pragma once

#include "tasks/buffs/TaskNode.h"
#include "tasks/buffs/IExecuteINodeSkillable.h"
#include "tasks/buffs/IExecuteINodeDestroyable.h"
#include "tasks/buffs/IExecuteINodeAwaken.h"
#include "tasks/buffs/IExecuteINodeTacticalPointCollectable.h"
#include "tasks/buffs/IExecuteNodeMites.h"
#include "tasks/buffs/IExecuteNodeKyrathiForgewright.h"

namespace Cindral::Dungeon::Entities {
class INodeSkillable;
class INodeDestroyable;
class INodeAwakable;
class INodeTacticalPointCollectable;
class NodeMites;
class NodeKyrathiForgewright;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// A node comes into play: its skills and the buffs its gear and skills grant, its life bars, its
// waking against the mission's alarm, its cognition, a swarm's members, the sect commander's model.
class TaskNodeInit : public TaskNode,
                     public IExecuteINodeSkillable,
                     public IExecuteINodeDestroyable,
                     public IExecuteINodeAwaken,
                     public IExecuteINodeTacticalPointCollectable,
                     public IExecuteNodeMites,
                     public IExecuteNodeKyrathiForgewright {
public:
    using TaskNode::TaskNode;

    using TaskNode::Execute;
    Brasswick::Engine::Routine Execute(Entities::INodeSkillable* component) override;
    Brasswick::Engine::Routine Execute(Entities::INodeDestroyable* component) override;
    Brasswick::Engine::Routine Execute(Entities::INodeAwakable* component) override;
    Brasswick::Engine::Routine Execute(Entities::INodeTacticalPointCollectable* component) override;
    Brasswick::Engine::Routine Execute(Entities::NodeMites* component) override;
    Brasswick::Engine::Routine Execute(Entities::NodeKyrathiForgewright* component) override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
