#pragma once

#include "blackbox/ITaskInstant.h"
#include "tasks/unitturn/TaskINodeSkillableSkill.h"

namespace Cindral::Dungeon::UnitTurn::Tasks {

// Base of the instant tasks that switches a skill's owner buffs off: it runs at once, beside the main task.
class TaskINodeSkillableSkillDeactive : public TaskINodeSkillableSkill, public Blackbox::Tasks::ITaskInstant {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

protected:
    TaskINodeSkillableSkillDeactive(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskINodeSkillableSkill(owner, skill) {}
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
