#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

namespace Cindral::Dungeon::Abilities::Tasks {

// Stimulates every commander of the owner's side, searched when it runs. Built by the skill bar's execute command; it ends the skill itself.
class TaskSkillStimulateAllExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute {
public:
    TaskSkillStimulateAllExecute() = default;
    TaskSkillStimulateAllExecute(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskINodeSkillableSkillExecute(owner, skill) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Abilities::Tasks
