#pragma once

#include "ai/ActionINodeControllableSkill.h"

namespace Cindral::Dungeon::AI {

// The jump-pack elite jumps with its skill to the cell the plan in `sharedTargetAction` moves to.
// Besides the skill-action pre-checks, it fails when the variable is missing or its plan has no
// move destination: nothing is started then.
class ActionSkillSentinelJump : public ActionINodeControllableSkill {
public:
    void LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields) override;

protected:
    bool IsFailure() override;
    Brasswick::Engine::Routine Task() override;
};

} // namespace Cindral::Dungeon::AI
