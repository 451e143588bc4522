#pragma once

#include "tasks/attacks/TaskSkillAttackSingleTargetPrepare.h"

namespace Cindral::Dungeon::Abilities::Tasks {

// The single-target aim turned toward allies (ally colours and aim line); validation runs the
// ability's execution on the chosen unit, then ends the skill.
class TaskSkillOptimizationOfBattlefiedPrepare : public Attacks::Tasks::TaskSkillAttackSingleTargetPrepare {
public:
    TaskSkillOptimizationOfBattlefiedPrepare() = default;
    TaskSkillOptimizationOfBattlefiedPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskSkillAttackSingleTargetPrepare(owner, skill) {}

    Brasswick::Engine::Color GetGridNodeRadiusColor() const override;
    std::string GetAimMaterial() const override;
    Brasswick::Engine::Routine Use() override;
};

} // namespace Cindral::Dungeon::Abilities::Tasks
