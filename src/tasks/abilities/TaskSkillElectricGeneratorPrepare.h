#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillPrepare.h"

namespace Cindral::Dungeon::Abilities::Tasks {

// The aim of the electric generator: nothing to show or pick; the skill bar's execute command runs the
// execution.
class TaskSkillElectricGeneratorPrepare : public UnitTurn::Tasks::TaskINodeSkillableSkillPrepare {
public:
    TaskSkillElectricGeneratorPrepare() = default;
    TaskSkillElectricGeneratorPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskINodeSkillableSkillPrepare(owner, skill) {}
};

} // namespace Cindral::Dungeon::Abilities::Tasks
