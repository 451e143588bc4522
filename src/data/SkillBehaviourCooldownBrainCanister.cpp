/*
 * Sums the brain canister reductions reached through the bound skill and applies them to the
 * stored turns.
 */
#include "data/SkillBehaviourCooldownBrainCanister.h"

#include "data/BuffEnhancedBrainCanister.h"
#include "data/SkillEnhancement.h"

namespace Cindral::Dungeon::Data {

int SkillBehaviourCooldownBrainCanister::GetCooldown() const
{
    const ISkill* skill = GetSkill();
    // With no skill bound, the reduction is 0.
    const long long reduction = skill ? SkillEnhancement::Sum(*skill, &BuffEnhancedBrainCanister::cooldownReduction) : 0;
    return SkillEnhancement::Cooldown(GetRawCooldown(), reduction);
}

} // namespace Cindral::Dungeon::Data
