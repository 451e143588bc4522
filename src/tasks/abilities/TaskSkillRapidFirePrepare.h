#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillPrepare.h"

namespace Cindral::Dungeon::Abilities::Tasks {

// The aim of the rapid fire: nothing to show or pick; the skill bar's execute command runs the
// execution.
class TaskSkillRapidFirePrepare : public UnitTurn::Tasks::TaskINodeSkillableSkillPrepare {
public:
    TaskSkillRapidFirePrepare() = default;
    TaskSkillRapidFirePrepare(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskINodeSkillableSkillPrepare(owner, skill) {}
};

} // namespace Cindral::Dungeon::Abilities::Tasks
