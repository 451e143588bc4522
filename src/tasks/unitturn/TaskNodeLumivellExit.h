#pragma once

#include "tasks/buffs/IExecuteINodeBuffable.h"
#include "tasks/buffs/IExecuteINodeControllable.h"
#include "tasks/buffs/IExecuteINodeDestroyable.h"
#include "tasks/buffs/TaskNode.h"

namespace Cindral::Dungeon::UnitTurn::Tasks {

// A data-net object leaves the player's ranges: both flags cleared, and the exit triggers of the
// player side's buffs run whatever the flags were.
class TaskNodeLumivellExit : public Buffs::Tasks::TaskNode,
                             public Buffs::Tasks::IExecuteINodeControllable,
                             public Buffs::Tasks::IExecuteINodeDestroyable,
                             public Buffs::Tasks::IExecuteINodeBuffable {
public:
    explicit TaskNodeLumivellExit(Entities::Node* node) : TaskNode(node) {}

    using TaskNode::Execute;
    Brasswick::Engine::Routine Execute(Entities::INodeControllable* component) override;
    // Nothing: leaving hides no life.
    Brasswick::Engine::Routine Execute(Entities::INodeDestroyable* component) override;
    Brasswick::Engine::Routine Execute(Entities::INodeBuffable* component) override;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
