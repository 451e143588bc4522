#pragma once

#include "tasks/events/DungeonEventDialogActionReward.h"
#include "tasks/exploration/RoomTemplateData.h"

namespace Cindral::Dungeon::Exploration {

// Sets the room template of the next battle of the second content pack's mission chain.
class DungeonEventDialogActionRewardDlcSchismarChangeTemplate : public DungeonEventDialogActionReward {
public:
    RoomTemplateData::TEMPLATE template_ = RoomTemplateData::TEMPLATE::TEMPLATE_1;  // "template" in content files

    TYPE GetActionType() const override { return TYPE::BONUS; }
    std::shared_ptr<Tasks::ITaskDialogActionTrigger> GetTaskTrigger() const override;
    bool CanReward() const override { return true; }
    bool ShowQuality() const override { return false; }
    bool ShowMultiplier() const override { return false; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
