#pragma once

#include "tasks/events/DungeonEventDialogActionReward.h"

#include <vector>

namespace Cindral::Hub {
class Blueprint;
}

namespace Cindral::Dungeon::Exploration {

// A blueprint for the squad: drawn among weapons or backpacks as asked, or the one authored.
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
    std::shared_ptr<Tasks::ITaskDialogActionTrigger> GetTaskTrigger() const override;
    bool CanReward() const override { return true; }
    bool ShowQuality() const override { return !overrideBlueprint; }
    bool ShowMultiplier() const override { return false; }
    // The authored blueprint, or one drawn for the campaign's progress outside `excluded`; may be none.
    std::shared_ptr<Hub::Blueprint> GetBlueprint(const std::vector<std::shared_ptr<Hub::Blueprint>>& excluded) const;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
