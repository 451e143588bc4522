#pragma once

#include "tasks/events/TaskEventActionReward.h"

#include "entities/EntityLife.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Heals one unit of the squad, refreshes the squad bar and adds the heal line; with no unit
// it does nothing.
class TaskEventActionRewardHealUnit : public TaskEventActionReward {
public:
    TaskEventActionRewardHealUnit(const DungeonEventDialogActionReward* reward, int value, Entities::EntityLife::TYPE type,
                                  Entities::INodeDestroyable* unit)
        : TaskEventActionReward(reward), value(value), type(type), unit(unit)
    {
    }

    int value;
    Entities::EntityLife::TYPE type;
    Entities::INodeDestroyable* unit;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
