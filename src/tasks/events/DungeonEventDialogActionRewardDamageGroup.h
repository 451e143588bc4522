#pragma once

#include "tasks/events/DungeonEventDialogActionReward.h"

namespace Cindral::Dungeon::Exploration {

// The same damage to every unit of the squad that can bear it. Here its content only; it
// gives no reward itself.
class DungeonEventDialogActionRewardDamageGroup : public DungeonEventDialogActionReward {
public:
    bool overrideDamage = false;
    int overridedDamage = 0;

    int GetPriorityLevel() const override { return -10; }

    TYPE GetActionType() const override { return TYPE::DAMAGED; }
    std::string GetEventActionRewardIcon() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
