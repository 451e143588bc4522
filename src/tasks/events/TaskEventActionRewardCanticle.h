#pragma once

#include "tasks/events/TaskEventActionReward.h"

#include <memory>

namespace Cindral::Hub {
class Canticle;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Adds the canticle line with its icon; the campaign is not changed.
class TaskEventActionRewardCanticle : public TaskEventActionReward {
public:
    TaskEventActionRewardCanticle(const DungeonEventDialogActionReward* reward, std::shared_ptr<Hub::Canticle> canticle, int progress);
    ~TaskEventActionRewardCanticle() override;

    std::shared_ptr<Hub::Canticle> canticle;
    int progress;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
