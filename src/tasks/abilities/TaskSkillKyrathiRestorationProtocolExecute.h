#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

namespace Cindral::Dungeon::Abilities::Tasks {

// The Kyrathi restoration protocol: the owner heals itself 3 health, then pays; it ends the
// skill itself. Built by the skill bar's execute command.
class TaskSkillKyrathiRestorationProtocolExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute {
public:
    static constexpr int HEAL_VALUE = 3;

    TaskSkillKyrathiRestorationProtocolExecute() = default;
    TaskSkillKyrathiRestorationProtocolExecute(Entities::INodeSkillable* owner, Data::ISkill* skill)
        : TaskINodeSkillableSkillExecute(owner, skill)
    {
    }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Abilities::Tasks
