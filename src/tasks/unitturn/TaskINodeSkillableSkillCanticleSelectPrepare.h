#pragma once

#include "tasks/unitturn/ITaskNodeSkillablePrepare.h"
#include "tasks/unitturn/TaskINodeSkillableSkill.h"

namespace Cindral::Dungeon::UnitTurn::Tasks {

// The aiming of a prayer-power selection skill: nothing beyond the common aiming.
class TaskINodeSkillableSkillCanticleSelectPrepare : public TaskINodeSkillableSkill,
                                                     public virtual ITaskNodeSkillablePrepare {
public:
    TaskINodeSkillableSkillCanticleSelectPrepare() = default;
    TaskINodeSkillableSkillCanticleSelectPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill)
        : TaskINodeSkillableSkill(owner, skill)
    {
    }
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
