#pragma once

#include "data/ActionErrorConfig.h"

namespace Cindral::Dungeon::Data {

// The use checks of one skill. Each answers NONE when allowed, else the first refusal's code.
class ISkillInfo {
public:
    virtual ~ISkillInfo() = default;

    // May the skill be offered now (skill bar state, the enemy's choices). The flag skips the
    // melee-aggro rule.
    virtual ActionErrorConfig::ERROR CanUse(bool ignoreAggroMelee) const = 0;
    // May it be executed now: CanUse, then the owner's action, then the cost.
    virtual ActionErrorConfig::ERROR CanExecute(bool ignoreAggroMelee) const = 0;
};

} // namespace Cindral::Dungeon::Data
