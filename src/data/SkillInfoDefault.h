#pragma once

#include "data/SkillInfo.h"

namespace Cindral::Dungeon::Data {

// The common chain of use checks, the kind most skills name; every other kind derives from it.
// Here: a dead owner, the item check and the owner's action; the once-per-battle, per-turn,
// cooldown, melee-aggro and cost steps come with the rest of the checks and do not refuse yet.
class SkillInfoDefault : public SkillInfo {
public:
    // NODE_DEAD when the owner is dead, else the item check.
    ActionErrorConfig::ERROR CanUse(bool ignoreAggroMelee) const override;
    // CanUse, then CANT_ACTION when the skill spends the unit's action and the owner cannot act.
    ActionErrorConfig::ERROR CanExecute(bool ignoreAggroMelee) const override;

protected:
    using SkillInfo::CanTarget;
    // Every target is allowed.
    ActionErrorConfig::ERROR CanTarget(Entities::INodeSkillable* target) const override;
    ActionErrorConfig::ERROR CanTarget(Entities::INodeDestroyable* target) const override;
    ActionErrorConfig::ERROR CanTarget(Entities::INodeBuffable* target) const override;
};

} // namespace Cindral::Dungeon::Data
