#pragma once

#include "ai/ActionINodeControllableSkill.h"

namespace Cindral::Dungeon::AI {

// Uses the skill's execution without a target.
class ActionSkillExecutable : public ActionINodeControllableSkill {
protected:
    Brasswick::Engine::Routine Task() override;
};

} // namespace Cindral::Dungeon::AI
