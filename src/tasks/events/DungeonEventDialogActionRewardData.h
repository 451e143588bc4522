#pragma once

#include "tasks/events/DungeonEventDialogActionReward.h"

namespace Cindral::Dungeon::Exploration {

// A reward of data for the squad; also what an impossible bonus turns into. Here its sort
// level, with no amount rule.
class DungeonEventDialogActionRewardData : public DungeonEventDialogActionReward {
public:
    DungeonEventDialogActionRewardData() { priorityLevel = -10; }

    std::shared_ptr<Tasks::ITaskDialogActionTrigger> GetTaskTrigger() const override;
    // The mission interface's iconEventActionRewardNoctrine; empty before that registry wakes.
    std::string GetEventActionRewardIcon() const override;
    TYPE GetActionType() const override { return TYPE::BONUS; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
