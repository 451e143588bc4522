#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

namespace Cindral::Dungeon::Abilities::Tasks {

// Stimulates the owner: the skill's target buffs on itself. Built by the skill bar's execute command; it ends the skill itself.
class TaskSkillStimulateOwnerExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute {
public:
    TaskSkillStimulateOwnerExecute() = default;
    TaskSkillStimulateOwnerExecute(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskINodeSkillableSkillExecute(owner, skill) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Abilities::Tasks
