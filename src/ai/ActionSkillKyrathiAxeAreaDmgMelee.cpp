/*
 * Supplies the axe's area attack task, which AreaMelee builds from the unit, the shared skill and
 * the plan.
 */
#include "ai/ActionSkillKyrathiAxeAreaDmgMelee.h"

#include "ai/AreaMelee.h"
#include "tasks/attacks/TaskSkillKyrathiAxeAreaDmgMeleeExecute.h"

namespace Cindral::Dungeon::AI {

ActionSkillAttack::AttackTask ActionSkillKyrathiAxeAreaDmgMelee::GetTask()
{
    return AreaMelee::GetTask<Attacks::Tasks::TaskSkillKyrathiAxeAreaDmgMeleeExecute>(nodeSkillable.Get(), skill, Plan());
}

} // namespace Cindral::Dungeon::AI
