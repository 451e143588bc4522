#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

namespace Cindral::Dungeon::Abilities::Tasks {

// The defensive protocol: paid first, the owner takes the skill's owner buffs (its armour
// maxima raised), then shows the two gains over itself until they are force-hidden, and ends
// the skill.
class TaskSkillDefensiveProtocolExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute {
public:
    TaskSkillDefensiveProtocolExecute() = default;
    TaskSkillDefensiveProtocolExecute(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskINodeSkillableSkillExecute(owner, skill) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Abilities::Tasks
