#pragma once

#include "data/ISkillInfo.h"

namespace Cindral::Dungeon::Data {

class ISkill;

// The default use checks of one skill, the owner being the skill's unit. Here: a dead owner, the
// item check and the owner's action; the once-per-battle, per-turn, cooldown, melee-aggro and
// cost checks and the target rules come with the skill work.
class SkillInfo : public ISkillInfo {
public:
    explicit SkillInfo(ISkill* skill) : skill(skill) {}

    // NODE_DEAD when the owner is dead, else the item check.
    ActionErrorConfig::ERROR CanUse(bool ignoreAggroMelee) const override;
    // CanUse, then CANT_ACTION when the skill spends the unit's action and the owner cannot act.
    ActionErrorConfig::ERROR CanExecute(bool ignoreAggroMelee) const override;

    // NONE for a skill without an item; else what the item's slot record answers for it.
    ActionErrorConfig::ERROR CheckEquipment() const;

protected:
    ISkill* skill = nullptr;
};

} // namespace Cindral::Dungeon::Data
