#pragma once

#include "tasks/events/DungeonEventDialogActionReward.h"

namespace Cindral::Dungeon::Exploration {

// Brings the awakening gauge back to nothing. Here its content only; it
// gives no reward itself.
class DungeonEventDialogActionRewardResetAwakening : public DungeonEventDialogActionReward {
public:
    TYPE GetActionType() const override { return TYPE::BONUS; }
    std::string GetEventActionRewardIcon() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
