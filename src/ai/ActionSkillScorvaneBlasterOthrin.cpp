/*
 * Builds the attack by handing the unit, the skill and the plan to WeaponAim::GetTask, with
 * TaskSkillScorvaneBlasterOthrinPrepare as the aiming type.
 */
#include "ai/ActionSkillScorvaneBlasterOthrin.h"

#include "ai/WeaponAim.h"
#include "tasks/attacks/TaskSkillScorvaneBlasterOthrinPrepare.h"

namespace Cindral::Dungeon::AI {

ActionSkillAttack::AttackTask ActionSkillScorvaneBlasterOthrin::GetTask()
{
    return WeaponAim::GetTask<Attacks::Tasks::TaskSkillScorvaneBlasterOthrinPrepare>(nodeSkillable.Get(), skill.get(), Plan());
}

} // namespace Cindral::Dungeon::AI
