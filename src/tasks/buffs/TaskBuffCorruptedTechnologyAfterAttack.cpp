/*
 * Runs the shared hurt-over-time routine with the damage per attack, under a text of its own.
 */
#include "tasks/buffs/TaskBuffCorruptedTechnologyAfterAttack.h"

#include "tasks/buffs/BuffEffectSteps.h"

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskBuffCorruptedTechnologyAfterAttack::Execute()
{
    if (!Usable()) co_return;
    // The closing true in the braces is what the acid and burn tasks leave at its default.
    co_yield BuffEffectSteps::HurtOverTime(
        *this, GetNodeBuffable(), GetTypedBuff()->damagePerAttack,
        {"DlcSchismar/Skill_CorruptedTechnologyName", {0.12f, 0.8f, 0.12f, 1.0f}, &Brasswick::Libraries::VFXLibrary::acidDamage,
         "event:/SFX/M_Sfx_Acid_Damage_2d", true}, "TaskBuffCorruptedTechnologyAfterAttack");
}

} // namespace Cindral::Dungeon::Buffs::Tasks
