/*
 * Supplies the area task for both the inherited check and the run, so each gets its own build.
 */
#include "ai/ActionSkillLordVelkhorMelee.h"

#include "ai/AreaMelee.h"
#include "tasks/attacks/TaskSkillLordVelkhorMeleeExecute.h"

namespace Cindral::Dungeon::AI {

ActionSkillAttack::AttackTask ActionSkillLordVelkhorMelee::GetTask()
{
    return AreaMelee::GetTask<Attacks::Tasks::TaskSkillLordVelkhorMeleeExecute>(nodeSkillable.Get(), skill, Plan());
}

} // namespace Cindral::Dungeon::AI
