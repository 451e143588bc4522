#pragma once

#include "tasks/events/DungeonEventDialogActionReward.h"
#include "tasks/events/TaskEventActionReward.h"

namespace Cindral::Dungeon::Exploration {

// Cognition points gained (ADD) or lost (SUBSTRACT), drawn or authored. Here its content only; it
// gives no reward itself.
class DungeonEventDialogActionRewardCognitionPoint : public DungeonEventDialogActionReward {
public:
    DungeonEventDialogActionRewardCognitionPoint() { priorityLevel = -10; }
    // Exactly that many points, gained or lost.
    DungeonEventDialogActionRewardCognitionPoint(int value, Tasks::TaskEventActionReward::TYPE type);

    Tasks::TaskEventActionReward::TYPE type = Tasks::TaskEventActionReward::TYPE::ADD;
    bool overrideCognition = false;
    int overridedCognition = 0;

    TYPE GetActionType() const override;
    std::string GetEventActionRewardIcon() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
