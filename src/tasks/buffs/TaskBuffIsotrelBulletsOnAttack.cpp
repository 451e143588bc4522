/*
 * Charges a living holder a flat amount of health through the shared hit routine.
 */
#include "tasks/buffs/TaskBuffIsotrelBulletsOnAttack.h"

#include "entities/INodeBuffable.h"
#include "helpers/SearchAllConstraints.h"
#include "tasks/buffs/BuffEffectSteps.h"

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskBuffIsotrelBulletsOnAttack::Execute()
{
    // Usable is tested first, so Dead is not asked about a null entity.
    if (!Usable() || Config::SearchAllConstraints::Dead(GetNodeBuffable())) co_return;
    co_yield BuffEffectSteps::FlatHealthHit(*this, GetNodeBuffable(), GetTypedBuff()->damagePerAttack);
}

} // namespace Cindral::Dungeon::Buffs::Tasks
