#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::UnitTurn::Tasks {

// The entry of a unit's control pass: scans, the end-of-battle check, then the player's or the
// behaviour tree's control. Here: it notes the call; its rules come with the unit turn work.
class TaskINodeControllableControl : public Blackbox::Tasks::TaskItem<Entities::INodeControllable*> {
public:
    explicit TaskINodeControllableControl(Entities::INodeControllable* unit) : TaskItem(unit) {}

    Entities::INodeControllable* GetUnit() const { return item; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
