#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::UnitTurn::Tasks {

// Brings an active destroyable's life bar up to date: a knocked-out unit shows its progress
// towards reanimation, a living one its values (and, on the player's side, its portrait).
class TaskINodeDestroyableUpdateLife : public Blackbox::Tasks::TaskItem<Entities::INodeDestroyable*> {
public:
    explicit TaskINodeDestroyableUpdateLife(Entities::INodeDestroyable* unit) : TaskItem(unit) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
    // Queues the life-bar refresh of a living unit; a unit without life queues nothing.
    void UpdateLife();
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
