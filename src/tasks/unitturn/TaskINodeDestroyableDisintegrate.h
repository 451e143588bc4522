#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
class INodePlayer;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::UnitTurn::Tasks {

// Removes a dead unit for good: an enemy cognition source hands what the player's gauge has
// room for to the player's side, the unit's state is refreshed and it leaves the battle, a boss
// unlocks its achievements, and the unit's own disintegration task runs with the killer.
class TaskINodeDestroyableDisintegrate : public Blackbox::Tasks::TaskItem<Entities::INodeDestroyable*> {
public:
    TaskINodeDestroyableDisintegrate(Entities::INodeDestroyable* unit, Entities::INodePlayer* killer)
        : TaskItem(unit), killer(killer)
    {
    }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Entities::INodePlayer* killer;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
