#pragma once

#include "ai/ActionINodeControllableSkill.h"

namespace Cindral::Dungeon::AI {

// Uses the skill's attack execution on the plan's destroyable target, without asking the task
// first.
class ActionSkillTargeatable : public ActionINodeControllableSkill {
public:
    void LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields) override;

protected:
    // The plan or its destroyable target is missing.
    bool IsFailure() override;
    Brasswick::Engine::Routine Task() override;
};

} // namespace Cindral::Dungeon::AI
