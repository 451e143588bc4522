#pragma once

#include "tasks/events/DungeonEventDialogActionReward.h"
#include "tasks/events/TaskEventActionReward.h"

namespace Cindral::Dungeon::Exploration {

// Cognition points gained (ADD) or lost (SUBSTRACT), drawn or authored.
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
    std::shared_ptr<Tasks::ITaskDialogActionTrigger> GetTaskTrigger() const override;
    // A gain while the gauge is not full, a loss while it is not empty.
    bool CanReward() const override;
    bool ShowQuality() const override { return !overrideCognition; }
    bool ShowMultiplier() const override { return !overrideCognition; }
    // The authored amount, or one drawn within the configuration's bounds for the type.
    int GetCognition() const;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
