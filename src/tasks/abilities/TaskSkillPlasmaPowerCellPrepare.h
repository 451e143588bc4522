#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillPrepare.h"

namespace Cindral::Dungeon::Abilities::Tasks {

// The aim of the plasma power cell: nothing to show or pick; the skill bar's execute command runs the
// execution.
class TaskSkillPlasmaPowerCellPrepare : public UnitTurn::Tasks::TaskINodeSkillableSkillPrepare {
public:
    TaskSkillPlasmaPowerCellPrepare() = default;
    TaskSkillPlasmaPowerCellPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskINodeSkillableSkillPrepare(owner, skill) {}
};

} // namespace Cindral::Dungeon::Abilities::Tasks
