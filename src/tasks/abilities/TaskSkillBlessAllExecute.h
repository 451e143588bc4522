#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

namespace Cindral::Dungeon::Abilities::Tasks {

// The blessing of every carried weapon: paid first, the owner calms the spirit of each item it
// carries (its level back to 0 at once), shows the blessing and ends the skill.
class TaskSkillBlessAllExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute {
public:
    TaskSkillBlessAllExecute() = default;
    TaskSkillBlessAllExecute(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskINodeSkillableSkillExecute(owner, skill) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Abilities::Tasks
