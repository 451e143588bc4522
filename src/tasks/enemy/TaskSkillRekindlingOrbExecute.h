#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

namespace Cindral::Dungeon::Enemy::Tasks {

// The rekindling orb: once the orb is raised, every dead unit that can be revived rises again,
// whatever its side, one after the other in search order.
class TaskSkillRekindlingOrbExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute {
public:
    TaskSkillRekindlingOrbExecute() = default;
    TaskSkillRekindlingOrbExecute(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskINodeSkillableSkillExecute(owner, skill) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Enemy::Tasks
