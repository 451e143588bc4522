#pragma once

#include "data/SkillBehaviourCooldown.h"

namespace Cindral::Dungeon::Data {

// The cooldown of the prism shield skill, shortened by the `cooldownReduction` of the BuffEnhancedPrismShield
// buffs the owner's skills give it at initialisation.
class SkillBehaviourCooldownPrismShield : public SkillBehaviourCooldown {
public:
    using SkillBehaviourCooldown::GetCooldown;
    int GetCooldown(const ISkill& skill) const override;
};

} // namespace Cindral::Dungeon::Data
