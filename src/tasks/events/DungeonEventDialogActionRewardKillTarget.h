/*
 * Carries the GUIDs and the entity type of the targets to kill; no amount is involved, so quality
 * and multiplier stay hidden.
 */
#pragma once

#include "entities/EntityDataBase.h"
#include "platform/util/Guid.h"
#include "tasks/events/DungeonEventDialogActionReward.h"

#include <vector>

namespace Cindral::Dungeon::Exploration {

// Marks map objects, by GUID, as targets the squad is asked to kill.
class DungeonEventDialogActionRewardKillTarget : public DungeonEventDialogActionReward {
public:
    std::vector<Brasswick::Engine::Guid> targetGuids;
    // Stays NONE unless content sets it, and CanReward does not look at it.
    Entities::EntityDataBase::TYPE targetType = Entities::EntityDataBase::TYPE::NONE;

    TYPE GetActionType() const override { return TYPE::BONUS; }
    std::shared_ptr<Tasks::ITaskDialogActionTrigger> GetTaskTrigger() const override;
    // Asks only whether targets are listed, not whether the map still holds them.
    bool CanReward() const override { return !targetGuids.empty(); }
    bool ShowQuality() const override { return false; }
    bool ShowMultiplier() const override { return false; }
    // Refers to the list inside this reward, so the result must not be kept longer than the reward
    // itself.
    const std::vector<Brasswick::Engine::Guid>& GetTargetsToKill() const { return targetGuids; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
