/*
 * Supplies the fire attack's prepare task, built by WeaponAim from the unit, the skill and the
 * current plan.
 */
#include "ai/ActionSkillFireAttack.h"

#include "ai/WeaponAim.h"
#include "tasks/attacks/TaskSkillOrrivaxFireAttackPrepare.h"

namespace Cindral::Dungeon::AI {

ActionSkillAttack::AttackTask ActionSkillFireAttack::GetTask()
{
    return WeaponAim::GetTask<Attacks::Tasks::TaskSkillOrrivaxFireAttackPrepare>(nodeSkillable.Get(), skill.get(), Plan());
}

} // namespace Cindral::Dungeon::AI
