#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::UnitTurn::Tasks {

// The beginning of a unit's turn; nothing to do, and no caller runs it yet.
class TaskINodeControllableBeginTurn : public Blackbox::Tasks::TaskItem<Entities::INodeControllable*> {
public:
    explicit TaskINodeControllableBeginTurn(Entities::INodeControllable* unit) : TaskItem(unit) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
