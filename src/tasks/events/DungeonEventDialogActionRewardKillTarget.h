#pragma once

#include "entities/EntityDataBase.h"
#include "platform/util/Guid.h"
#include "tasks/events/DungeonEventDialogActionReward.h"

#include <vector>

namespace Cindral::Dungeon::Exploration {

// Marks map objects, by GUID, as targets the squad is asked to kill. Here its content only; it
// gives no reward itself.
class DungeonEventDialogActionRewardKillTarget : public DungeonEventDialogActionReward {
public:
    std::vector<Brasswick::Engine::Guid> targetGuids;
    Entities::EntityDataBase::TYPE targetType = Entities::EntityDataBase::TYPE::NONE;

    TYPE GetActionType() const override { return TYPE::BONUS; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
