#pragma once

#include "data/SkillBehaviourCooldown.h"

namespace Cindral::Dungeon::Data {

// The cooldown of the healing claw's skill, shortened by the `cooldownReduction` of the BuffEnhancedRepair
// buffs the owner's skills give it at initialisation.
class SkillBehaviourCooldownHealingClaw : public SkillBehaviourCooldown {
public:
    using SkillBehaviourCooldown::GetCooldown;
    int GetCooldown(const ISkill& skill) const override;
};

} // namespace Cindral::Dungeon::Data
