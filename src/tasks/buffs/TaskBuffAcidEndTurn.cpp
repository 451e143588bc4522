/*
 * Hands the acid's damage and its presentation to the shared hurt-over-time routine.
 */
#include "tasks/buffs/TaskBuffAcidEndTurn.h"

#include "tasks/buffs/BuffEffectSteps.h"

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskBuffAcidEndTurn::Execute()
{
    // Must come first: GetTypedBuff is null for a buff of another kind and is dereferenced below.
    if (!Usable()) co_return;
    co_yield BuffEffectSteps::HurtOverTime(
        *this, GetNodeBuffable(), GetTypedBuff()->damagePerTurn,
        {"Skill/AcidBuff", {0.12f, 0.8f, 0.12f, 1.0f}, &Brasswick::Libraries::VFXLibrary::acidDamage, "event:/SFX/M_Sfx_Acid_Damage_2d"}, "TaskBuffAcidEndTurn");
}

} // namespace Cindral::Dungeon::Buffs::Tasks
