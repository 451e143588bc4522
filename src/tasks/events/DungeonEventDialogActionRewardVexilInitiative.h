#pragma once

#include "tasks/events/DungeonEventDialogActionReward.h"

namespace Cindral::Dungeon::Exploration {

// Decides which side acts first in the next battle.
class DungeonEventDialogActionRewardVexilInitiative : public DungeonEventDialogActionReward {
public:
    enum class INITIATIVE : std::int32_t { DEFAULT = 0, VEXIL_FIRST = 1, CINDRAL_FIRST = 2 };
    static bool IsValid(INITIATIVE value) { return value >= INITIATIVE::DEFAULT && value <= INITIATIVE::CINDRAL_FIRST; }

    INITIATIVE initiative = INITIATIVE::DEFAULT;

    int GetPriorityLevel() const override { return -10; }

    TYPE GetActionType() const override { return TYPE::MALUS; }
    std::string GetEventActionRewardIcon() const override;
    std::shared_ptr<Tasks::ITaskDialogActionTrigger> GetTaskTrigger() const override;
    // Only while no side has the first strike of the next battle yet.
    bool CanReward() const override;
    bool ShowQuality() const override { return false; }
    bool ShowMultiplier() const override { return false; }
    // -1 for the player's side first, 1 for the enemy first, 0 for the usual order.
    int GetValue() const;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
