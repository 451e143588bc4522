#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/TaskItem.h"

#include <cstddef>

namespace Cindral::Dungeon::Entities {
class INode;
class Node;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Buffs::Tasks {

// Base of the events about one grid node that act through its capabilities. A subclass implements
// the part interfaces (IExecuteINodeControllable, IExecuteINodeBuffable...) it has work for; the
// routine runs, one after the other and waiting for each, the parts the node has a component
// for, always in the order node, controllable, skillable, destroyable, buffable, awakable,
// interactive, hacker, cognition collectable, drone, swarm, commander, sect commander, area
// trigger, sniper, spawn zone. The concrete kinds (drone, swarm, commanders, sniper) count only
// while their object is not being destroyed. A bare TaskNode does nothing.
// Instant: a node's chores run beside the turn, never as its main task.
class TaskNode : public Blackbox::Tasks::TaskItem<Entities::Node*>, public Blackbox::Tasks::ITaskInstant {
public:
    explicit TaskNode(Entities::Node* node) : TaskItem(node) {}
    // The node of that entity (none for none).
    explicit TaskNode(Entities::INode* node);
    explicit TaskNode(std::nullptr_t) : TaskItem(nullptr) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    Entities::Node* GetNode() const { return item; }
};

} // namespace Cindral::Dungeon::Buffs::Tasks
