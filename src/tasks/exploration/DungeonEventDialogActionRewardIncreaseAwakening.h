#pragma once

#include "tasks/exploration/DungeonEventDialogAction.h"

namespace Cindral::Dungeon::Exploration {

// A reward that wakes the tomb further. Here its authored amount; the trigger task and the
// amount rules come with the event rewards.
class DungeonEventDialogActionRewardIncreaseAwakening : public DungeonEventDialogAction {
public:
    bool overrideAwakening = false;
    int overridedAwakening = 0;

    int GetPriorityLevel() const override { return -40; }
    TYPE GetActionType() const override { return TYPE::MALUS; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
