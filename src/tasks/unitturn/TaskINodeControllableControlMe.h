#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::UnitTurn::Tasks {

// The player's control of a unit: its sub-tasks wait for input until one runs a main task.
// Here: it notes the call; its rules come with the unit turn work.
class TaskINodeControllableControlMe : public Blackbox::Tasks::TaskItem<Entities::INodeControllable*> {
public:
    explicit TaskINodeControllableControlMe(Entities::INodeControllable* unit) : TaskItem(unit) {}

    Entities::INodeControllable* GetUnit() const { return item; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
