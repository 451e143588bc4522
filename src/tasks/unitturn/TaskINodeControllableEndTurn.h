#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::UnitTurn::Tasks {

// Ends the unit's turn once everything queued has played, then the battle goes on with its next
// turn entry.
class TaskINodeControllableEndTurn : public Blackbox::Tasks::TaskItem<Entities::INodeControllable*> {
public:
    explicit TaskINodeControllableEndTurn(Entities::INodeControllable* unit) : TaskItem(unit) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
