#pragma once

#include "tasks/events/DungeonEventDialogActionReward.h"

namespace Cindral::Dungeon::Exploration {

// The same heal for every hurt unit of the squad. Here its content only; it
// gives no reward itself.
class DungeonEventDialogActionRewardHealGroup : public DungeonEventDialogActionReward {
public:
    bool overrideHeal = false;
    int overridedHeal = 0;

    int GetPriorityLevel() const override { return -10; }

    TYPE GetActionType() const override { return TYPE::BONUS; }
    std::string GetEventActionRewardIcon() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
