#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

namespace Cindral::Dungeon::Abilities::Tasks {

// The weapon-cost-free order: the camera on the owner, its prayer, then the payment with the
// skill's owner buffs, the buff effect and the skill's end.
class TaskSkillWeaponCostFreeExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute {
public:
    TaskSkillWeaponCostFreeExecute() = default;
    TaskSkillWeaponCostFreeExecute(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskINodeSkillableSkillExecute(owner, skill) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Abilities::Tasks
