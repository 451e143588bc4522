#pragma once

#include "tasks/events/DungeonEventDialogActionReward.h"

namespace Cindral::Dungeon::Exploration {

// Decides which side acts first in the next battle. Here its content only; it
// gives no reward itself.
class DungeonEventDialogActionRewardVexilInitiative : public DungeonEventDialogActionReward {
public:
    enum class INITIATIVE : std::int32_t { DEFAULT = 0, VEXIL_FIRST = 1, CINDRAL_FIRST = 2 };
    static bool IsValid(INITIATIVE value) { return value >= INITIATIVE::DEFAULT && value <= INITIATIVE::CINDRAL_FIRST; }

    INITIATIVE initiative = INITIATIVE::DEFAULT;

    int GetPriorityLevel() const override { return -10; }

    TYPE GetActionType() const override { return TYPE::MALUS; }
    std::string GetEventActionRewardIcon() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
