#pragma once

#include "tasks/events/DungeonEventDialogActionReward.h"

namespace Cindral::Hub {
class Canticle;
}

namespace Cindral::Dungeon::Exploration {

// A canticle shown to the squad with its progress.
class DungeonEventDialogActionRewardCanticle : public DungeonEventDialogActionReward {
public:
    DungeonEventDialogActionRewardCanticle();
    // A canticle and its progress, sorted among the other rewards.
    DungeonEventDialogActionRewardCanticle(std::shared_ptr<Hub::Canticle> canticle, int progress);
    ~DungeonEventDialogActionRewardCanticle() override;

    std::shared_ptr<Hub::Canticle> canticle;
    int progress = 0;

    TYPE GetActionType() const override { return TYPE::BONUS; }
    std::shared_ptr<Tasks::ITaskDialogActionTrigger> GetTaskTrigger() const override;
    // Only while the campaign does not own the canticle yet.
    bool CanReward() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
