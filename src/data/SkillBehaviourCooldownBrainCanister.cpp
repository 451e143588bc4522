#include "data/SkillBehaviourCooldownBrainCanister.h"

#include "data/BuffEnhancedBrainCanister.h"
#include "data/SkillEnhancement.h"

namespace Cindral::Dungeon::Data {

int SkillBehaviourCooldownBrainCanister::GetCooldown(const ISkill& skill) const
{
    return SkillEnhancement::Cooldown(GetCooldown(), SkillEnhancement::Sum(skill, &BuffEnhancedBrainCanister::cooldownReduction));
}

} // namespace Cindral::Dungeon::Data
