/*
 * Adds up the scanner cooldown reductions found through the skill, zero without a skill, and lets
 * SkillEnhancement combine that sum with the raw cooldown.
 */
#include "data/SkillBehaviourCooldownScanner.h"

#include "data/BuffEnhancedScanner.h"
#include "data/SkillEnhancement.h"

namespace Cindral::Dungeon::Data {

int SkillBehaviourCooldownScanner::GetCooldown() const
{
    const ISkill* skill = GetSkill();
    const long long reduction = skill ? SkillEnhancement::Sum(*skill, &BuffEnhancedScanner::cooldownReduction) : 0;
    return SkillEnhancement::Cooldown(GetRawCooldown(), reduction);
}

} // namespace Cindral::Dungeon::Data
