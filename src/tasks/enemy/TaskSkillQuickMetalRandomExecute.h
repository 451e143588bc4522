#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

namespace Cindral::Dungeon::Enemy::Tasks {

// The quick-metal reconfiguration: the caster calls up its effect and its orb, then the floor
// reshapes by noise; the caster's events are cleaned once every block has stopped.
class TaskSkillQuickMetalRandomExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute {
public:
    static constexpr float ORB_WAIT = 2.0f;
    static constexpr float END_WAIT = 2.0f;

    TaskSkillQuickMetalRandomExecute() = default;
    TaskSkillQuickMetalRandomExecute(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskINodeSkillableSkillExecute(owner, skill) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Enemy::Tasks
