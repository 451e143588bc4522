/*
 * Sums the sanctus canister reductions reached through the bound skill and applies them to the
 * stored turns.
 */
#include "data/SkillBehaviourCooldownSanctusCanister.h"

#include "data/BuffEnhancedSanctusCanister.h"
#include "data/SkillEnhancement.h"

namespace Cindral::Dungeon::Data {

int SkillBehaviourCooldownSanctusCanister::GetCooldown() const
{
    const ISkill* skill = GetSkill();
    // With no skill bound, the reduction is 0.
    const long long reduction = skill ? SkillEnhancement::Sum(*skill, &BuffEnhancedSanctusCanister::cooldownReduction) : 0;
    return SkillEnhancement::Cooldown(GetRawCooldown(), reduction);
}

} // namespace Cindral::Dungeon::Data
