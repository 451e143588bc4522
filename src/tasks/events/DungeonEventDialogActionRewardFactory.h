#pragma once

#include "tasks/events/DungeonEventDialogAction.h"

namespace Cindral::Dungeon::Exploration {

class DungeonEventDialogActionRewardBlueprint;
class DungeonEventDialogActionRewardCartography;
class DungeonEventDialogActionRewardCognitionPoint;
class DungeonEventDialogActionRewardDamage;
class DungeonEventDialogActionRewardDamageGroup;
class DungeonEventDialogActionRewardData;
class DungeonEventDialogActionRewardHeal;
class DungeonEventDialogActionRewardHealGroup;
class DungeonEventDialogActionRewardIncreaseAwakening;
class DungeonEventDialogActionRewardReduceAwakening;
class DungeonEventDialogActionRewardResetAwakening;
class DungeonEventDialogActionRewardVexilInitiative;

// A bundle of rewards authored as one action: each reward it holds is given when its flag is
// set. Every reward starts as a default one of its kind, every flag clear. It runs nothing
// itself; it is opened (GetActions) before anything runs.
class DungeonEventDialogActionRewardFactory : public DungeonEventDialogAction {
public:
    DungeonEventDialogActionRewardFactory();
    ~DungeonEventDialogActionRewardFactory() override;

    bool hasBlueprint = false;
    std::shared_ptr<DungeonEventDialogActionRewardBlueprint> blueprint;
    bool hasCartography = false;
    std::shared_ptr<DungeonEventDialogActionRewardCartography> cartography;
    bool hasCognition = false;
    std::shared_ptr<DungeonEventDialogActionRewardCognitionPoint> cognition;
    bool hasDamage = false;
    std::shared_ptr<DungeonEventDialogActionRewardDamage> damage;
    bool hasDamageGroup = false;
    std::shared_ptr<DungeonEventDialogActionRewardDamageGroup> damageGroup;
    bool hasData = false;
    std::shared_ptr<DungeonEventDialogActionRewardData> data;
    bool hasHeal = false;
    std::shared_ptr<DungeonEventDialogActionRewardHeal> heal;
    bool hasHealGroup = false;
    std::shared_ptr<DungeonEventDialogActionRewardHealGroup> healGroup;
    bool hasIncreaseAwakening = false;
    std::shared_ptr<DungeonEventDialogActionRewardIncreaseAwakening> increaseAwakening;
    bool hasReduiceAwakening = false;
    std::shared_ptr<DungeonEventDialogActionRewardReduceAwakening> reduiceAwakening;
    bool hasResetAwakening = false;
    std::shared_ptr<DungeonEventDialogActionRewardResetAwakening> resetAwakening;
    bool hasInitiative = false;
    std::shared_ptr<DungeonEventDialogActionRewardVexilInitiative> initiative;

    int GetPriorityLevel() const override { return -100; }
    TYPE GetActionType() const override { return TYPE::NEUTRAL; }
    // The enabled rewards, in field order.
    List GetActions() const;

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
