/*
 * Adds a separate modifier on each run instead of enlarging an earlier one, and moves the buff's
 * two counters along with it.
 */
#include "tasks/buffs/TaskBuffMorvaneThrandelCriticalUpOnAttack.h"

#include "data/AttributeCritical.h"
#include "data/AttributeModifierContainer.h"
#include "entities/INodeBuffable.h"
#include "tasks/buffs/BuffEffectSteps.h"

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskBuffMorvaneThrandelCriticalUpOnAttack::Execute()
{
    if (!Usable()) co_return;
    const auto buff = GetTypedBuff();
    const auto modifier =
        Data::Attribute::CreateDefault<Data::AttributeCritical>(buff->guid, static_cast<float>(buff->criticalUpAfterAttack));
    GetNodeBuffable()->GetAttributes().AddModifier(*modifier);
    BuffEffectSteps::PlayEffect(*this, &Brasswick::Libraries::VFXLibrary::genericBuffAdded, GetNodeBuffable()->GetCenterPosition());
    ++buff->nbAttack;
    // Same amount as the modifier: with `criticalUpAfterAttack` at 5, three runs leave three
    // modifiers of 5 and raise `criticalBonus` by 15.
    buff->criticalBonus += buff->criticalUpAfterAttack;
    co_return;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
