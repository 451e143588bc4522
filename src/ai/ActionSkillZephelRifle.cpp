/*
 * Builds the attack by handing the unit, skill and plan to WeaponAim::GetTask, with
 * TaskSkillZephelRiflePrepare as the aiming type.
 */
#include "ai/ActionSkillZephelRifle.h"

#include "ai/WeaponAim.h"
#include "tasks/attacks/TaskSkillZephelRiflePrepare.h"

namespace Cindral::Dungeon::AI {

ActionSkillAttack::AttackTask ActionSkillZephelRifle::GetTask()
{
    return WeaponAim::GetTask<Attacks::Tasks::TaskSkillZephelRiflePrepare>(nodeSkillable.Get(), skill.get(), Plan());
}

} // namespace Cindral::Dungeon::AI
