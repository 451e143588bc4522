#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class Node;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// Base of the tasks about one grid node that act through its capabilities. A subclass implements
// the part interfaces (IExecuteINodeControllable, IExecuteINodeBuffable...) it has work for; the
// routine runs, one after the other and waiting for each, the parts the node has a component
// for, in the order node, controllable, skillable, destroyable, buffable, awakable, interactive,
// hacker, cognition collectable. Instant: a node's chores run beside the turn, never as its main
// task.
class TaskNode : public Blackbox::Tasks::TaskItem<Entities::Node*>, public Blackbox::Tasks::ITaskInstant {
public:
    explicit TaskNode(Entities::Node* node) : TaskItem(node) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    Entities::Node* GetNode() const { return item; }
};

} // namespace Cindral::Dungeon::Buffs::Tasks
