#pragma once

#include "data/SkillBehaviourCooldown.h"

namespace Cindral::Dungeon::Data {

// The cooldown of the scanner's skill, shortened by the `cooldownReduction` of the
// BuffEnhancedScanner buffs that the skills of the bound skill's owner give at initialisation
// (their templates, not the owner's live buffs).
class SkillBehaviourCooldownScanner : public SkillBehaviourCooldown {
public:
    int GetCooldown() const override;
};

} // namespace Cindral::Dungeon::Data
