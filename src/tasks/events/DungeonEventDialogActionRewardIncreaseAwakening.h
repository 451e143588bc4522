#pragma once

#include "tasks/events/DungeonEventDialogActionReward.h"

namespace Cindral::Dungeon::Exploration {

// A reward that wakes the tomb further; also what an impossible penalty turns into. The amount is authored or drawn.
class DungeonEventDialogActionRewardIncreaseAwakening : public DungeonEventDialogActionReward {
public:
    bool overrideAwakening = false;
    int overridedAwakening = 0;

    std::shared_ptr<Tasks::ITaskDialogActionTrigger> GetTaskTrigger() const override;
    int GetPriorityLevel() const override { return -40; }
    // The mission interface's iconEventActionRewardAwakeningLevel; empty before that registry wakes.
    std::string GetEventActionRewardIcon() const override;
    bool CanReward() const override { return true; }
    bool ShowQuality() const override { return !overrideAwakening; }
    bool ShowMultiplier() const override { return !overrideAwakening; }
    int GetAwakening() const;
    TYPE GetActionType() const override { return TYPE::MALUS; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
