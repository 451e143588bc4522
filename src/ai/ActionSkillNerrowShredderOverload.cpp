/*
 * Builds the attack by handing the unit, the skill and the plan to WeaponAim::GetTask, with
 * TaskSkillNerrowShredderOverloadPrepare as the aiming type.
 */
#include "ai/ActionSkillNerrowShredderOverload.h"

#include "ai/WeaponAim.h"
#include "tasks/attacks/TaskSkillNerrowShredderOverloadPrepare.h"

namespace Cindral::Dungeon::AI {

ActionSkillAttack::AttackTask ActionSkillNerrowShredderOverload::GetTask()
{
    return WeaponAim::GetTask<Attacks::Tasks::TaskSkillNerrowShredderOverloadPrepare>(nodeSkillable.Get(), skill.get(), Plan());
}

} // namespace Cindral::Dungeon::AI
