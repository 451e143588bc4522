/*
 * Sums the prism shield reductions reached through the bound skill and applies them to the stored
 * turns.
 */
#include "data/SkillBehaviourCooldownPrismShield.h"

#include "data/BuffEnhancedPrismShield.h"
#include "data/SkillEnhancement.h"

namespace Cindral::Dungeon::Data {

int SkillBehaviourCooldownPrismShield::GetCooldown() const
{
    const ISkill* skill = GetSkill();
    // With no skill bound, the reduction is 0.
    const long long reduction = skill ? SkillEnhancement::Sum(*skill, &BuffEnhancedPrismShield::cooldownReduction) : 0;
    return SkillEnhancement::Cooldown(GetRawCooldown(), reduction);
}

} // namespace Cindral::Dungeon::Data
