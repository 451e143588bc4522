/*
 * Adds a separate modifier on each run and keeps the running total on the buff.
 */
#include "tasks/buffs/TaskBuffMorvaneThrandelDamageUpOnAttack.h"

#include "data/AttributeDamage.h"
#include "data/AttributeModifierContainer.h"
#include "entities/INodeBuffable.h"

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskBuffMorvaneThrandelDamageUpOnAttack::Execute()
{
    if (!Usable()) co_return;
    const auto buff = GetTypedBuff();
    const auto modifier =
        Data::Attribute::CreateDefault<Data::AttributeDamage>(buff->guid, static_cast<float>(buff->damageUpAfterAttack));
    GetNodeBuffable()->GetAttributes().AddModifier(*modifier);
    // Must match the modifier's amount: with `damageUpAfterAttack` at 4, two runs add two
    // modifiers of 4 and 8 here.
    buff->damageBonus += buff->damageUpAfterAttack;
    co_return;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
