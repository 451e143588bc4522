#pragma once

#include "data/SkillBehaviourCooldown.h"

namespace Cindral::Dungeon::Data {

// The cooldown of the brain canister's skill, shortened by the `cooldownReduction` of the BuffEnhancedBrainCanister
// buffs the owner's skills give it at initialisation.
class SkillBehaviourCooldownBrainCanister : public SkillBehaviourCooldown {
public:
    using SkillBehaviourCooldown::GetCooldown;
    int GetCooldown(const ISkill& skill) const override;
};

} // namespace Cindral::Dungeon::Data
