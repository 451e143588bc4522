#include "data/SkillBehaviourCooldownPrismShield.h"

#include "data/BuffEnhancedPrismShield.h"
#include "data/SkillEnhancement.h"

namespace Cindral::Dungeon::Data {

int SkillBehaviourCooldownPrismShield::GetCooldown(const ISkill& skill) const
{
    return SkillEnhancement::Cooldown(GetCooldown(), SkillEnhancement::Sum(skill, &BuffEnhancedPrismShield::cooldownReduction));
}

} // namespace Cindral::Dungeon::Data
