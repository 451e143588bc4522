/*
 * Builds the attack by handing the unit, skill and plan to WeaponAim::GetTask, with
 * TaskSkillZorrikCarbinePrepare as the aiming type.
 */
#include "ai/ActionSkillZorrikCarbine.h"

#include "ai/WeaponAim.h"
#include "tasks/attacks/TaskSkillZorrikCarbinePrepare.h"

namespace Cindral::Dungeon::AI {

ActionSkillAttack::AttackTask ActionSkillZorrikCarbine::GetTask()
{
    return WeaponAim::GetTask<Attacks::Tasks::TaskSkillZorrikCarbinePrepare>(nodeSkillable.Get(), skill.get(), Plan());
}

} // namespace Cindral::Dungeon::AI
