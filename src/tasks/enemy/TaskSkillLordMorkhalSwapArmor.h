#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

namespace Cindral::Dungeon::Enemy::Tasks {

// The lord Morkhal's nightmare shroud, on any owner that has armour: its physical and energy armour change places, each pool
// becoming its new maximum full.
class TaskSkillLordMorkhalSwapArmor : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute {
public:
    TaskSkillLordMorkhalSwapArmor() = default;
    TaskSkillLordMorkhalSwapArmor(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskINodeSkillableSkillExecute(owner, skill) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Enemy::Tasks
