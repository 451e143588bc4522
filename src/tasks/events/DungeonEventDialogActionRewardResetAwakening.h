/*
 * Describes a reward with no settings of its own, so there is nothing to draw, scale or show as
 * quality.
 */
#pragma once

#include "tasks/events/DungeonEventDialogActionReward.h"

namespace Cindral::Dungeon::Exploration {

// Brings the awakening gauge back to nothing.
class DungeonEventDialogActionRewardResetAwakening : public DungeonEventDialogActionReward {
public:
    TYPE GetActionType() const override { return TYPE::BONUS; }
    std::string GetEventActionRewardIcon() const override;
    std::shared_ptr<Tasks::ITaskDialogActionTrigger> GetTaskTrigger() const override;
    // True even with the gauge already at 0, where the reward that lowers it is refused.
    bool CanReward() const override { return true; }
    bool ShowQuality() const override { return false; }
    bool ShowMultiplier() const override { return false; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
