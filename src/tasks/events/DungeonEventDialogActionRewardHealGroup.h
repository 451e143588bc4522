/*
 * Describes a reward that heals a whole group by one amount, where overrideHeal chooses between
 * the authored number and a drawn one and hides quality and multiplier for the authored one.
 */
#pragma once

#include "tasks/events/DungeonEventDialogActionReward.h"

namespace Cindral::Dungeon::Exploration {

// The same heal for every hurt unit of the squad.
class DungeonEventDialogActionRewardHealGroup : public DungeonEventDialogActionReward {
public:
    bool overrideHeal = false;
    int overridedHeal = 0;

    int GetPriorityLevel() const override { return -10; }

    TYPE GetActionType() const override { return TYPE::BONUS; }
    std::string GetEventActionRewardIcon() const override;
    std::shared_ptr<Tasks::ITaskDialogActionTrigger> GetTaskTrigger() const override;
    // True even when nobody is hurt, unlike the heal for a single unit; the task then receives an
    // empty list.
    bool CanReward() const override { return true; }
    bool ShowQuality() const override { return !overrideHeal; }
    bool ShowMultiplier() const override { return !overrideHeal; }
    int GetHeal() const;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
