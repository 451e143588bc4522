#pragma once

#include "tasks/events/TaskEventActionReward.h"

#include <memory>

namespace Cindral::Hub {
class Blueprint;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Unlocks the blueprint and adds its line; with no blueprint it does nothing.
class TaskEventActionRewardBlueprint : public TaskEventActionReward {
public:
    TaskEventActionRewardBlueprint(const DungeonEventDialogActionReward* reward, std::shared_ptr<Hub::Blueprint> blueprint);
    ~TaskEventActionRewardBlueprint() override;

    std::shared_ptr<Hub::Blueprint> blueprint;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
