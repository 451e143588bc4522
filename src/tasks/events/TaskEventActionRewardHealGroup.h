#pragma once

#include "tasks/events/TaskEventActionReward.h"

#include "entities/EntityLife.h"
#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Heals every unit listed, shows the control bar for 3 s, refreshes the squad bar and adds
// the heal-all line, also when nobody was hurt.
class TaskEventActionRewardHealGroup : public TaskEventActionReward {
public:
    TaskEventActionRewardHealGroup(const DungeonEventDialogActionReward* reward, int value, Entities::EntityLife::TYPE type,
                                   std::vector<Entities::INodeDestroyable*> units)
        : TaskEventActionReward(reward), value(value), type(type), units(std::move(units))
    {
    }

    int value;
    Entities::EntityLife::TYPE type;
    std::vector<Entities::INodeDestroyable*> units;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
