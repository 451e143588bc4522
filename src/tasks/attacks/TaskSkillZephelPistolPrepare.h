#pragma once

#include "tasks/attacks/TaskSkillAttackSingleTargetChainConeAreaPrepare.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// The aiming of this weapon, on the chain aim.
class TaskSkillZephelPistolPrepare : public TaskSkillAttackSingleTargetChainConeAreaPrepare {
public:
    TaskSkillZephelPistolPrepare() = default;
    TaskSkillZephelPistolPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskSkillAttackSingleTargetChainConeAreaPrepare(owner, skill) {}
};

} // namespace Cindral::Dungeon::Attacks::Tasks
