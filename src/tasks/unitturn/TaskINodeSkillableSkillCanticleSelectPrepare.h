#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillPrepare.h"

namespace Cindral::Dungeon::UnitTurn::Tasks {

// The aiming of a prayer-power selection skill: nothing beyond the common aiming.
class TaskINodeSkillableSkillCanticleSelectPrepare : public TaskINodeSkillableSkillPrepare {
public:
    TaskINodeSkillableSkillCanticleSelectPrepare() = default;
    TaskINodeSkillableSkillCanticleSelectPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill)
        : TaskINodeSkillableSkillPrepare(owner, skill)
    {
    }
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
