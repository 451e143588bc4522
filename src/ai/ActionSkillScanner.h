#pragma once

#include "ai/ActionINodeControllableSkill.h"

namespace Cindral::Dungeon::AI {

// Uses the skill through a new TaskSkillStudyOfPainExecute with the plan's first cognition source.
class ActionSkillScanner : public ActionINodeControllableSkill {
public:
    void LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields) override;

protected:
    // The plan is missing.
    bool IsFailure() override;
    Brasswick::Engine::Routine Task() override;
};

} // namespace Cindral::Dungeon::AI
