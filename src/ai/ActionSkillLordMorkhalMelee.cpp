/*
 * Supplies this melee skill's execute task, leaving AreaMelee to build it from unit, skill and
 * plan.
 */
#include "ai/ActionSkillLordMorkhalMelee.h"

#include "ai/AreaMelee.h"
#include "tasks/attacks/TaskSkillLordMorkhalMeleeExecute.h"

namespace Cindral::Dungeon::AI {

ActionSkillAttack::AttackTask ActionSkillLordMorkhalMelee::GetTask()
{
    return AreaMelee::GetTask<Attacks::Tasks::TaskSkillLordMorkhalMeleeExecute>(nodeSkillable.Get(), skill, Plan());
}

} // namespace Cindral::Dungeon::AI
