#include "tasks/unitturn/TaskINodeSkillableSkillCanticleSelectExecute.h"

#include "hub/Canticle.h"

namespace Cindral::Dungeon::UnitTurn::Tasks {

TaskINodeSkillableSkillCanticleSelectExecute::TaskINodeSkillableSkillCanticleSelectExecute() = default;

TaskINodeSkillableSkillCanticleSelectExecute::TaskINodeSkillableSkillCanticleSelectExecute(
    Entities::INodeSkillable* owner, Data::ISkill* skill)
    : TaskINodeSkillableSkill(owner, skill)
{
}

TaskINodeSkillableSkillCanticleSelectExecute::~TaskINodeSkillableSkillCanticleSelectExecute() = default;

} // namespace Cindral::Dungeon::UnitTurn::Tasks
