#pragma once

#include "tasks/events/DungeonEventDialogActionReward.h"

namespace Cindral::Dungeon::Exploration {

// Lulls the tomb: lowers the awakening gauge, drawn or authored.
class DungeonEventDialogActionRewardReduceAwakening : public DungeonEventDialogActionReward {
public:
    DungeonEventDialogActionRewardReduceAwakening() { priorityLevel = -10; }

    bool overrideAwakening = false;
    int overridedAwakening = 0;

    TYPE GetActionType() const override { return TYPE::BONUS; }
    std::string GetEventActionRewardIcon() const override;
    std::shared_ptr<Tasks::ITaskDialogActionTrigger> GetTaskTrigger() const override;
    // Only while the gauge is above 0.
    bool CanReward() const override;
    bool ShowQuality() const override { return !overrideAwakening; }
    bool ShowMultiplier() const override { return !overrideAwakening; }
    int GetAwakening() const;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
