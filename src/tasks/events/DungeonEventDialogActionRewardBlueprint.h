#pragma once

#include "tasks/events/DungeonEventDialogActionReward.h"

namespace Cindral::Hub {
class Blueprint;
}

namespace Cindral::Dungeon::Exploration {

// A blueprint for the squad: drawn among weapons or backpacks as asked, or the one authored. Here its content only; it
// gives no reward itself.
class DungeonEventDialogActionRewardBlueprint : public DungeonEventDialogActionReward {
public:
    DungeonEventDialogActionRewardBlueprint();
    ~DungeonEventDialogActionRewardBlueprint() override;

    bool isWeapon = false;
    bool isBackpack = false;
    bool overrideBlueprint = false;
    std::shared_ptr<Hub::Blueprint> overridedBlueprint;

    TYPE GetActionType() const override { return TYPE::BONUS; }
    std::string GetEventActionRewardIcon() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
