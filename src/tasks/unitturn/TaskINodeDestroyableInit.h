#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::UnitTurn::Tasks {

// Rolls a destroyable's health and armour as it enters the battle: its maximum health, raised
// by the enemy life modifier for units off the player's side, less a random cut (at least 1);
// its armour points spread by its armour type over the two pools on top of their maximum
// attributes (at least 0). Every pool is set full. A scanned unit then shows its life bar.
class TaskINodeDestroyableInit : public Blackbox::Tasks::TaskItem<Entities::INodeDestroyable*> {
public:
    explicit TaskINodeDestroyableInit(Entities::INodeDestroyable* unit) : TaskItem(unit) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
