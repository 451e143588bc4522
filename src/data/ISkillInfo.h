#pragma once

#include "data/ActionErrorConfig.h"

namespace Cindral::Dungeon::Entities {
class INode;
}

namespace Cindral::Dungeon::Data {

class ISkill;

// The use checks of one skill. Each answers NONE when allowed, else the first refusal's code.
class ISkillInfo {
public:
    virtual ~ISkillInfo() = default;

    // Binds the checks to the run-time skill they answer for.
    virtual void SetSkill(ISkill* skill) = 0;
    // May it be executed now: CanUse, then the owner's action, then the cost.
    virtual ActionErrorConfig::ERROR CanExecute(bool ignoreAggroMelee) const = 0;
    // May the skill be offered now (skill bar state, the enemy's choices). The flag skips the
    // melee-aggro rule.
    virtual ActionErrorConfig::ERROR CanUse(bool ignoreAggroMelee) const = 0;
    // May the object be a target of the skill: the rules for skill owners, destroyables and
    // buffables, for each capability the object has, in that order; the first refusal wins.
    virtual ActionErrorConfig::ERROR CanTarget(Entities::INode* target) const = 0;
};

} // namespace Cindral::Dungeon::Data
