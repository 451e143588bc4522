#pragma once

#include "tasks/events/DungeonEventDialogActionReward.h"

namespace Cindral::Dungeon::Exploration {

// Heals the most hurt unit of the squad, a commander or a troop when constrained.
class DungeonEventDialogActionRewardHeal : public DungeonEventDialogActionReward {
public:
    enum class UNIT_TYPE : std::int32_t { FORGEWRIGHTS = 0, TROOPS = 1 };
    static bool IsValid(UNIT_TYPE value) { return value == UNIT_TYPE::FORGEWRIGHTS || value == UNIT_TYPE::TROOPS; }

    bool constrainType = false;
    UNIT_TYPE constrainEntityType = UNIT_TYPE::FORGEWRIGHTS;
    bool overrideHeal = false;
    int overridedHeal = 0;

    int GetPriorityLevel() const override { return -10; }

    TYPE GetActionType() const override { return TYPE::BONUS; }
    std::string GetEventActionRewardIcon() const override;
    std::shared_ptr<Tasks::ITaskDialogActionTrigger> GetTaskTrigger() const override;
    // Only while a living unit of the kind asked is hurt.
    bool CanReward() const override;
    bool ShowQuality() const override { return !overrideHeal; }
    bool ShowMultiplier() const override { return !overrideHeal; }
    int GetHeal() const;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
