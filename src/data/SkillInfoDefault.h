#pragma once

#include "data/SkillInfo.h"

namespace Cindral::Dungeon::Data {

// The common chain of use checks, the kind most skills name; every other kind derives from it.
class SkillInfoDefault : public SkillInfo {
public:
    // First refusal wins: a dead owner, the once-per-battle rule, the turn's limit, the
    // cooldown, the item's own check, then (unless the flag) the melee-aggro rule.
    ActionErrorConfig::ERROR CanUse(bool ignoreAggroMelee) const override;
    // CanUse of the actual kind, then CANT_ACTION for a skill that spends the unit's action when
    // the owner cannot act, then the cost.
    ActionErrorConfig::ERROR CanExecute(bool ignoreAggroMelee) const override;

protected:
    using SkillInfo::CanTarget;
    // Every target is allowed.
    ActionErrorConfig::ERROR CanTarget(Entities::INodeSkillable* target) const override;
    ActionErrorConfig::ERROR CanTarget(Entities::INodeDestroyable* target) const override;
    ActionErrorConfig::ERROR CanTarget(Entities::INodeBuffable* target) const override;

    // ALREADY_USED_IN_BATTLE once the skill was used in this battle, when the current save's
    // cooldown option is on and the skill's cooldown may be held to one use per battle. Without
    // a save the option reads off.
    ActionErrorConfig::ERROR CheckCooldownOncePerFight() const;
    // IS_AGGRO_IN_MELEE for a skill under the melee-aggro rule whose active owner is held in
    // melee at its cell.
    ActionErrorConfig::ERROR CheckMeleeAggro() const;
    // NOT_ENOUGHT_TACTICAL_POINT when the owner's side lacks the skill's cost; the player's units
    // pay nothing in a room tested with infinite turns.
    ActionErrorConfig::ERROR CheckTacticalPoint() const;

    // The owner's buff that a self-buffing skill would give it again.
    using HeldBuffTest = bool (*)(Entities::INodeBuffable& owner);
    // The default CanExecute, then CANT_ACTION for an owner that cannot hold buffs, then
    // `whenHeld` when the owner already holds the buff.
    ActionErrorConfig::ERROR CanExecuteUnlessOwnerHolds(bool ignoreAggroMelee, HeldBuffTest held,
                                                        ActionErrorConfig::ERROR whenHeld) const;
    // CANT_REPAIR for a dead target or one at full health.
    static ActionErrorConfig::ERROR CheckRepairable(Entities::INodeDestroyable* target);
};

} // namespace Cindral::Dungeon::Data
