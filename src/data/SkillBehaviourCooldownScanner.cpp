#include "data/SkillBehaviourCooldownScanner.h"

#include "data/BuffEnhancedScanner.h"
#include "data/SkillEnhancement.h"

namespace Cindral::Dungeon::Data {

int SkillBehaviourCooldownScanner::GetCooldown(const ISkill& skill) const
{
    return SkillEnhancement::Cooldown(GetCooldown(), SkillEnhancement::Sum(skill, &BuffEnhancedScanner::cooldownReduction));
}

} // namespace Cindral::Dungeon::Data
