#pragma once

#include "tasks/attacks/TaskSkillAttackSingleTargetPrepare.h"

namespace Cindral::Dungeon::Abilities::Tasks {

// The single-target aim of the tentacle strike that draws cognition out of a unit: support
// colours, no aim line, every candidate marked, no reasons shown; the hovered unit previews the
// points the gauge would take, and the cognition bars of the sources give way to bars over the
// enemies while aiming. With a full gauge a valid pick is refused. The attack-execute template
// strikes and ends the skill.
class TaskSkillTendrachCognitionPrepare : public Attacks::Tasks::TaskSkillAttackSingleTargetPrepare {
public:
    TaskSkillTendrachCognitionPrepare() = default;
    TaskSkillTendrachCognitionPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill)
        : TaskSkillAttackSingleTargetPrepare(owner, skill)
    {
    }

    void InitializeHook() override;
    Brasswick::Engine::Color GetGridNodeRadiusColor() const override;
    std::string GetAimMaterial() const override { return {}; }
    bool SelectMainTargets() const override { return true; }
    bool OverrideTextInfoDisplay() const override { return true; }
    void TextInfoDisplay(Entities::INodeDestroyable* node) override;
    bool NeedToShowErrors() const override { return false; }
    void CustomShowMainTarget() override;
    void CustomHideMainTarget() override;
    bool CheckError() const override;

    int GetNbCognitionToCollect() const { return nbCognitionToCollect; }

private:
    // The raw upper bound of the first value of the skill's first rule; 0 without one.
    int nbCognitionToCollect = 0;
};

} // namespace Cindral::Dungeon::Abilities::Tasks
