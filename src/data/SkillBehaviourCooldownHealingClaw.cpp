/*
 * Sums the repair buffs' reductions reached through the bound skill and applies them to the stored
 * turns.
 */
#include "data/SkillBehaviourCooldownHealingClaw.h"

#include "data/BuffEnhancedRepair.h"
#include "data/SkillEnhancement.h"

namespace Cindral::Dungeon::Data {

int SkillBehaviourCooldownHealingClaw::GetCooldown() const
{
    const ISkill* skill = GetSkill();
    // With no skill bound, the reduction is 0.
    const long long reduction = skill ? SkillEnhancement::Sum(*skill, &BuffEnhancedRepair::cooldownReduction) : 0;
    return SkillEnhancement::Cooldown(GetRawCooldown(), reduction);
}

} // namespace Cindral::Dungeon::Data
