#pragma once

#include "tasks/events/TaskEventActionReward.h"

#include "entities/EntityLife.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Damages one unit of the squad, shakes the interface camera, refreshes the squad bar and
// adds the damage line.
class TaskEventActionRewardDamageUnit : public TaskEventActionReward {
public:
    TaskEventActionRewardDamageUnit(const DungeonEventDialogActionReward* reward, int damage, Entities::EntityLife::TYPE type,
                                    Entities::INodeDestroyable* unit)
        : TaskEventActionReward(reward), damage(damage), type(type), unit(unit)
    {
    }

    int damage;
    Entities::EntityLife::TYPE type;
    Entities::INodeDestroyable* unit;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
