#pragma once

#include "ai/ActionINodeControllableSkill.h"

namespace Cindral::Dungeon::AI {

// Uses the skill's execution on the plan's first cognition source; only an execution aimed at
// sources (ITaskNodeSkillableSkillTargetCollectable) can be.
class ActionSkillTargetCollectable : public ActionINodeControllableSkill {
public:
    void LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields) override;

protected:
    // The plan is missing, or the skill's fresh execution is not aimed at sources.
    bool IsFailure() override;
    Brasswick::Engine::Routine Task() override;
};

} // namespace Cindral::Dungeon::AI
