#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillPrepare.h"

namespace Cindral::Dungeon::Abilities::Tasks {

// The aim of the overzealous prayer: nothing to show or pick; the skill bar's execute command runs the
// execution.
class TaskSkillOverzealousPrepare : public UnitTurn::Tasks::TaskINodeSkillableSkillPrepare {
public:
    TaskSkillOverzealousPrepare() = default;
    TaskSkillOverzealousPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskINodeSkillableSkillPrepare(owner, skill) {}
};

} // namespace Cindral::Dungeon::Abilities::Tasks
