#pragma once

#include "ai/ActionSkillAttack.h"

namespace Cindral::Dungeon::AI {

// Strikes with the weapon whose aim is TaskSkillNerrowBlasterOverloadPrepare.
class ActionSkillNerrowBlasterOverload : public ActionSkillAttack {
protected:
    AttackTask GetTask() override;
};

} // namespace Cindral::Dungeon::AI
