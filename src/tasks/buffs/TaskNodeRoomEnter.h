#pragma once

#include "tasks/buffs/TaskNode.h"
#include "tasks/buffs/IExecuteIAreaTrigger.h"

namespace Cindral::Dungeon::Entities {
class IAreaTrigger;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// A node's room becomes the battle's: its area trigger is armed again over the cells it covers.
class TaskNodeRoomEnter : public TaskNode,
                          public IExecuteIAreaTrigger {
public:
    using TaskNode::TaskNode;

    using TaskNode::Execute;
    Brasswick::Engine::Routine Execute(Entities::IAreaTrigger* component) override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
