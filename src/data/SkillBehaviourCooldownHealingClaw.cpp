#include "data/SkillBehaviourCooldownHealingClaw.h"

#include "data/BuffEnhancedRepair.h"
#include "data/SkillEnhancement.h"

namespace Cindral::Dungeon::Data {

int SkillBehaviourCooldownHealingClaw::GetCooldown(const ISkill& skill) const
{
    return SkillEnhancement::Cooldown(GetCooldown(), SkillEnhancement::Sum(skill, &BuffEnhancedRepair::cooldownReduction));
}

} // namespace Cindral::Dungeon::Data
