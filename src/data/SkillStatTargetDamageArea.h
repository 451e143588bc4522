#pragma once

#include "data/SkillStatTargetDamage.h"

namespace Cindral::Dungeon::Attacks {

// The area damage row of the targeting rule at `index`: the damage row under another name.
class SkillStatTargetDamageArea : public SkillStatTargetDamage {
public:
    void Setup(Data::ISkill* skill) override;
};

} // namespace Cindral::Dungeon::Attacks
