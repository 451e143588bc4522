#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillPrepare.h"

namespace Cindral::Dungeon::Abilities::Tasks {

// The pact has nothing to aim at: the base aim alone (the skill's panel and the cancel) until
// the skill bar's execute command runs the pact.
class TaskSkillPactOfTheMachinePrepare : public UnitTurn::Tasks::TaskINodeSkillableSkillPrepare {
public:
    TaskSkillPactOfTheMachinePrepare() = default;
    TaskSkillPactOfTheMachinePrepare(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskINodeSkillableSkillPrepare(owner, skill) {}
};

} // namespace Cindral::Dungeon::Abilities::Tasks
