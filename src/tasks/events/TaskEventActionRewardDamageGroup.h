#pragma once

#include "tasks/events/TaskEventActionReward.h"

#include "entities/EntityLife.h"
#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Damages every unit listed, shows the control bar for 3 s, shakes the interface camera,
// refreshes the squad bar and adds the damage-to-all line.
class TaskEventActionRewardDamageGroup : public TaskEventActionReward {
public:
    TaskEventActionRewardDamageGroup(const DungeonEventDialogActionReward* reward, int damage, Entities::EntityLife::TYPE type,
                                     std::vector<Entities::INodeDestroyable*> units)
        : TaskEventActionReward(reward), damage(damage), type(type), units(std::move(units))
    {
    }

    int damage;
    Entities::EntityLife::TYPE type;
    std::vector<Entities::INodeDestroyable*> units;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
