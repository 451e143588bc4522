#pragma once

#include "tasks/events/DungeonEventDialogActionReward.h"

namespace Cindral::Dungeon::Exploration {

// The same damage to every unit of the squad that can bear it.
class DungeonEventDialogActionRewardDamageGroup : public DungeonEventDialogActionReward {
public:
    bool overrideDamage = false;
    int overridedDamage = 0;

    int GetPriorityLevel() const override { return -10; }

    TYPE GetActionType() const override { return TYPE::DAMAGED; }
    std::string GetEventActionRewardIcon() const override;
    // Null when no unit of the squad can take the damage.
    std::shared_ptr<Tasks::ITaskDialogActionTrigger> GetTaskTrigger() const override;
    bool CanReward() const override { return true; }
    bool ShowQuality() const override { return !overrideDamage; }
    bool ShowMultiplier() const override { return !overrideDamage; }
    int GetDamage() const;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
