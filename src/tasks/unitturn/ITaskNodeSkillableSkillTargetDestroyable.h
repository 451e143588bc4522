#pragma once

#include "tasks/unitturn/ITaskNodeSkillable.h"

#include <memory>

namespace Cindral::Dungeon::Grids {
class TargetDestroyableInfo;
}

namespace Cindral::Dungeon::UnitTurn::Tasks {

// A skill execution aimed at destroyables: aiming, counter-attacks and opportunity attacks fill
// its targets before running it.
class ITaskNodeSkillableSkillTargetDestroyable : public virtual ITaskNodeSkillable {
public:
    virtual void AddTargetInfo(std::shared_ptr<Grids::TargetDestroyableInfo> targetInfo) = 0;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
