#pragma once

#include "tasks/events/DungeonEventDialogActionReward.h"

namespace Cindral::Dungeon::Exploration {

// A reward of data for the squad; also what an impossible bonus turns into. The amount is authored or drawn for the reward quality.
class DungeonEventDialogActionRewardData : public DungeonEventDialogActionReward {
public:
    DungeonEventDialogActionRewardData() { priorityLevel = -10; }

    std::shared_ptr<Tasks::ITaskDialogActionTrigger> GetTaskTrigger() const override;
    // The mission interface's iconEventActionRewardNoctrine; empty before that registry wakes.
    std::string GetEventActionRewardIcon() const override;
    TYPE GetActionType() const override { return TYPE::BONUS; }
    bool CanReward() const override { return true; }
    bool ShowQuality() const override { return !overrideData; }
    bool ShowMultiplier() const override { return !overrideData; }
    // The authored amount or one drawn for the reward quality; with `applyModifier`, the
    // campaign's currency modifier is added (truncated for an authored amount, rounded for a drawn one).
    int GetData(bool applyModifier) const;

    bool overrideData = false;
    int overridedData = 0;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
