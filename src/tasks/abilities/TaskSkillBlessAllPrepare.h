#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillPrepare.h"

namespace Cindral::Dungeon::Abilities::Tasks {

// The aim of blessing every carried weapon: nothing to show or pick; the skill bar's execute
// command runs the execution.
class TaskSkillBlessAllPrepare : public UnitTurn::Tasks::TaskINodeSkillableSkillPrepare {
public:
    TaskSkillBlessAllPrepare() = default;
    TaskSkillBlessAllPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskINodeSkillableSkillPrepare(owner, skill) {}
};

} // namespace Cindral::Dungeon::Abilities::Tasks
