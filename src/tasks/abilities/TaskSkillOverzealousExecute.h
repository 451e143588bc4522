#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillCanticleSelectExecute.h"

namespace Cindral::Dungeon::Abilities::Tasks {

// The overzealous prayer: the owner may play again any of the mission's prayer powers, those
// already used included, without it counting as used; closing the choice ends the skill
// unpaid.
class TaskSkillOverzealousExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillCanticleSelectExecute {
public:
    TaskSkillOverzealousExecute() = default;
    TaskSkillOverzealousExecute(Entities::INodeSkillable* owner, Data::ISkill* skill)
        : TaskINodeSkillableSkillCanticleSelectExecute(owner, skill)
    {
    }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Abilities::Tasks
