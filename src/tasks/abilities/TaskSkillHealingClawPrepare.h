#pragma once

#include "tasks/attacks/TaskSkillAttackSingleTargetPrepare.h"

namespace Cindral::Dungeon::Abilities::Tasks {

// The single-target aim turned toward allies: ally colours and aim line, no candidate marks,
// and the heal's range shown over the hovered unit; validation runs the heal, then ends the
// skill.
class TaskSkillHealingClawPrepare : public Attacks::Tasks::TaskSkillAttackSingleTargetPrepare {
public:
    TaskSkillHealingClawPrepare() = default;
    TaskSkillHealingClawPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskSkillAttackSingleTargetPrepare(owner, skill) {}

    // The aim's search; a rule without a value is a content error naming the skill.
    Brasswick::Engine::Routine Initialize() override;

    Brasswick::Engine::Color GetGridNodeRadiusColor() const override;
    std::string GetAimMaterial() const override;
    bool SelectMainTargets() const override { return false; }
    bool OverrideTextInfoDisplay() const override { return true; }
    void TextInfoDisplay(Entities::INodeDestroyable* node) override;
    Brasswick::Engine::Routine Use() override;
};

} // namespace Cindral::Dungeon::Abilities::Tasks
