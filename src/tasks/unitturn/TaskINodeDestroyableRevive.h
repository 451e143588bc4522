#pragma once

#include "blackbox/TaskItem.h"

#include <optional>

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::UnitTurn::Tasks {

// Brings a knocked-out unit back, with the given health or the revive action's own: once the
// timeline is empty, the revive action, the phantom construct's presence sound again, the
// refreshes and the battle's reaction pass for a revival; then it waits for the timeline to
// empty again.
class TaskINodeDestroyableRevive : public Blackbox::Tasks::TaskItem<Entities::INodeDestroyable*> {
public:
    explicit TaskINodeDestroyableRevive(Entities::INodeDestroyable* unit, std::optional<int> overrideLife = std::nullopt)
        : TaskItem(unit), overrideLife(overrideLife)
    {
    }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    std::optional<int> overrideLife;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
