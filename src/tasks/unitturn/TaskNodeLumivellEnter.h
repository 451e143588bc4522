#pragma once

#include "tasks/buffs/IExecuteINodeBuffable.h"
#include "tasks/buffs/IExecuteINodeControllable.h"
#include "tasks/buffs/IExecuteINodeDestroyable.h"
#include "tasks/buffs/TaskNode.h"

namespace Cindral::Dungeon::Entities {
class INodeLumivellable;
}

namespace Cindral::Dungeon::UnitTurn::Tasks {

// A data-net object enters the player's main or weak range. The flags it had when the task was
// made decide: an object already marked keeps its flags and runs no enter trigger; an entry
// into the main range reveals its life and updates its bar every time.
class TaskNodeLumivellEnter : public Buffs::Tasks::TaskNode,
                              public Buffs::Tasks::IExecuteINodeControllable,
                              public Buffs::Tasks::IExecuteINodeDestroyable,
                              public Buffs::Tasks::IExecuteINodeBuffable {
public:
    TaskNodeLumivellEnter(bool inMainRange, Entities::Node* node);

    using TaskNode::Execute;
    // Marks the object in the range, when it was in neither.
    Brasswick::Engine::Routine Execute(Entities::INodeControllable* component) override;
    // On a main-range entry: the instant life reveal, then the life update, waited for.
    Brasswick::Engine::Routine Execute(Entities::INodeDestroyable* component) override;
    // When it was in neither range: each enter trigger of the player side's buffs, in order.
    Brasswick::Engine::Routine Execute(Entities::INodeBuffable* component) override;

private:
    bool inMainRange;
    Entities::INodeLumivellable* nodeLumivellable = nullptr;
    bool wasInMainRange = false;
    bool wasInWeakRange = false;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
