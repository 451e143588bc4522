#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

namespace Cindral::Dungeon::Abilities::Tasks {

// The pact fills the cognition gauge's free room, read before the use is paid (so a cost
// leaves the gauge that much short of full). With a full gauge it is refused: a text, the
// disable sound and the forbidden effect, nothing paid. It ends the skill itself.
class TaskSkillPactOfTheMachineExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute {
public:
    TaskSkillPactOfTheMachineExecute() = default;
    TaskSkillPactOfTheMachineExecute(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskINodeSkillableSkillExecute(owner, skill) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Abilities::Tasks
