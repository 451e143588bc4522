#pragma once

#include "tasks/events/DungeonEventDialogActionReward.h"

namespace Cindral::Dungeon::Exploration {

// Lulls the tomb: lowers the awakening gauge, drawn or authored. Here its content only; it
// gives no reward itself.
class DungeonEventDialogActionRewardReduceAwakening : public DungeonEventDialogActionReward {
public:
    DungeonEventDialogActionRewardReduceAwakening() { priorityLevel = -10; }

    bool overrideAwakening = false;
    int overridedAwakening = 0;

    TYPE GetActionType() const override { return TYPE::BONUS; }
    std::string GetEventActionRewardIcon() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
