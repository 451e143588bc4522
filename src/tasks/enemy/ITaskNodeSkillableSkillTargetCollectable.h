#pragma once

#include "tasks/unitturn/ITaskNodeSkillable.h"

#include <memory>

namespace Cindral::Dungeon::Grids {
class TargetTacticalPointCollectableInfo;
}

namespace Cindral::Dungeon::Enemy::Tasks {

// A skill execution aimed at a cognition source: the AI hands it the source its plan chose.
class ITaskNodeSkillableSkillTargetCollectable : public virtual UnitTurn::Tasks::ITaskNodeSkillable {
public:
    virtual void AddTargetInfo(std::shared_ptr<Grids::TargetTacticalPointCollectableInfo> targetInfo) = 0;
};

} // namespace Cindral::Dungeon::Enemy::Tasks
