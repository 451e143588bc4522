#pragma once

#include "tasks/events/DungeonEventDialogActionReward.h"
#include "tasks/interactive/AreaSpawnDataMb.h"

namespace Cindral::Dungeon::Exploration {

// Sets where the squad starts the next battle of the second content pack's mission chain.
class DungeonEventDialogActionRewardDlcSchismarChangePosition : public DungeonEventDialogActionReward {
public:
    Interactive::AreaSpawnDataMb::START_POSITION position = Interactive::AreaSpawnDataMb::START_POSITION::START_POSITION_1;

    TYPE GetActionType() const override { return TYPE::BONUS; }
    std::shared_ptr<Tasks::ITaskDialogActionTrigger> GetTaskTrigger() const override;
    bool CanReward() const override { return true; }
    bool ShowQuality() const override { return false; }
    bool ShowMultiplier() const override { return false; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
