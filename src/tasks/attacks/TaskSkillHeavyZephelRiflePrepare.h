#pragma once

#include "tasks/attacks/TaskSkillAttackSingleTargetChainConeAreaPrepare.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// The aiming of this weapon, on the chain aim.
class TaskSkillHeavyZephelRiflePrepare : public TaskSkillAttackSingleTargetChainConeAreaPrepare {
public:
    TaskSkillHeavyZephelRiflePrepare() = default;
    TaskSkillHeavyZephelRiflePrepare(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskSkillAttackSingleTargetChainConeAreaPrepare(owner, skill) {}
};

} // namespace Cindral::Dungeon::Attacks::Tasks
