#include "data/SkillBehaviourCooldownSanctusCanister.h"

#include "data/BuffEnhancedSanctusCanister.h"
#include "data/SkillEnhancement.h"

namespace Cindral::Dungeon::Data {

int SkillBehaviourCooldownSanctusCanister::GetCooldown(const ISkill& skill) const
{
    return SkillEnhancement::Cooldown(GetCooldown(), SkillEnhancement::Sum(skill, &BuffEnhancedSanctusCanister::cooldownReduction));
}

} // namespace Cindral::Dungeon::Data
