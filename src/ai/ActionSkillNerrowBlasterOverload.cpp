/*
 * Supplies the overload's prepare task through WeaponAim; the inherited check has made sure the
 * plan holds a destroyable target.
 */
#include "ai/ActionSkillNerrowBlasterOverload.h"

#include "ai/WeaponAim.h"
#include "tasks/attacks/TaskSkillNerrowBlasterOverloadPrepare.h"

namespace Cindral::Dungeon::AI {

ActionSkillAttack::AttackTask ActionSkillNerrowBlasterOverload::GetTask()
{
    return WeaponAim::GetTask<Attacks::Tasks::TaskSkillNerrowBlasterOverloadPrepare>(nodeSkillable.Get(), skill.get(), Plan());
}

} // namespace Cindral::Dungeon::AI
