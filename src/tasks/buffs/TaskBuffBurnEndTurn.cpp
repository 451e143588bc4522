/*
 * Hands the burn's damage and its presentation to the shared hurt-over-time routine.
 */
#include "tasks/buffs/TaskBuffBurnEndTurn.h"

#include "tasks/buffs/BuffEffectSteps.h"

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskBuffBurnEndTurn::Execute()
{
    // Guards the dereference of GetTypedBuff below, which is null when the buff was of another
    // kind.
    if (!Usable()) co_return;
    co_yield BuffEffectSteps::HurtOverTime(
        *this, GetNodeBuffable(), GetTypedBuff()->damagePerTurn,
        {"Skill/BurnBuff", {0.89f, 0.54f, 0.1f, 1.0f}, &Brasswick::Libraries::VFXLibrary::fireDamage, "event:/SFX/M_Sfx_Burn_Damage_2d"}, "TaskBuffBurnEndTurn");
}

} // namespace Cindral::Dungeon::Buffs::Tasks
