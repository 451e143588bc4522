#pragma once

#include "data/SkillBehaviourCooldown.h"

namespace Cindral::Dungeon::Data {

// The cooldown of the brain canister's skill, shortened by the `cooldownReduction` of the
// BuffEnhancedBrainCanister buffs that the skills of the bound skill's owner give at initialisation
// (their templates, not the owner's live buffs).
class SkillBehaviourCooldownBrainCanister : public SkillBehaviourCooldown {
public:
    int GetCooldown() const override;
};

} // namespace Cindral::Dungeon::Data
