#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::UnitTurn::Tasks {

// Lays a revivable unit down: the knock-out action, a cognition source's refresh and
// collection by the hackers in reach, then the unit's state refresh.
class TaskINodeDestroyableKnockOut : public Blackbox::Tasks::TaskItem<Entities::INodeDestroyable*> {
public:
    explicit TaskINodeDestroyableKnockOut(Entities::INodeDestroyable* unit) : TaskItem(unit) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
