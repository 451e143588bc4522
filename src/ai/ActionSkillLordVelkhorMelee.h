#pragma once

#include "ai/ActionSkillAttack.h"

namespace Cindral::Dungeon::AI {

// Sweeps the area around the plan's target with TaskSkillLordVelkhorMeleeExecute.
class ActionSkillLordVelkhorMelee : public ActionSkillAttack {
protected:
    AttackTask GetTask() override;
};

} // namespace Cindral::Dungeon::AI
