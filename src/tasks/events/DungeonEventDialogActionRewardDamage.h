#pragma once

#include "tasks/events/DungeonEventDialogActionReward.h"

namespace Cindral::Dungeon::Exploration {

// Damage to one unit of the squad, a commander or a troop when constrained.
class DungeonEventDialogActionRewardDamage : public DungeonEventDialogActionReward {
public:
    enum class UNIT_TYPE : std::int32_t { FORGEWRIGHTS = 0, TROOPS = 1 };
    static bool IsValid(UNIT_TYPE value) { return value == UNIT_TYPE::FORGEWRIGHTS || value == UNIT_TYPE::TROOPS; }

    bool constrainType = false;
    UNIT_TYPE constrainEntityType = UNIT_TYPE::FORGEWRIGHTS;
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
