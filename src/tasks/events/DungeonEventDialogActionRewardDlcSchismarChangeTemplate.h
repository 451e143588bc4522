#pragma once

#include "tasks/events/DungeonEventDialogActionReward.h"
#include "tasks/exploration/RoomTemplateData.h"

namespace Cindral::Dungeon::Exploration {

// Sets the room template of the next battle of the second content pack's mission chain. Here its content only; it
// gives no reward itself.
class DungeonEventDialogActionRewardDlcSchismarChangeTemplate : public DungeonEventDialogActionReward {
public:
    RoomTemplateData::TEMPLATE template_ = RoomTemplateData::TEMPLATE::TEMPLATE_1;  // "template" in content files

    TYPE GetActionType() const override { return TYPE::BONUS; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
