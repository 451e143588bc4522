#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class INodeControllable;
class INodeLumivellable;
class Node;
}

namespace Cindral::Dungeon::UnitTurn::Tasks {

// Recomputes the data-net ranges after a unit of the player's side changed (its own, then the
// side's), checks every data-net object of the enemy side and of the sect against them, and
// checks the unit itself when its side is scanned. Nothing for a node without a unit; a unit of
// another side leaves the ranges as they are. Instant: it runs beside the turn.
class TaskNodeLumivellRefresh : public Blackbox::Tasks::TaskItem<Entities::Node*>, public Blackbox::Tasks::ITaskInstant {
public:
    explicit TaskNodeLumivellRefresh(Entities::Node* node) : TaskItem(node) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    Brasswick::Engine::Routine RefreshLumivell();
    Brasswick::Engine::Routine CheckScannables();
    // Enter or exit by the object's cells, in their order: the first cell in a range decides
    // between main and weak.
    Brasswick::Engine::Routine CheckLumivell(Entities::INodeLumivellable* object);

private:
    Entities::INodeControllable* nodeControllable = nullptr;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
