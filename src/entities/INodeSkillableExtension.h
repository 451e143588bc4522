#pragma once

#include "grid/DamageConstant.h"

#include <functional>
#include <memory>
#include <vector>

namespace Cindral::Dungeon::Data {
class ISkill;
class ISkillable;
}
namespace Cindral::Dungeon::Grids {
class TargetDestroyableInfo;
}

namespace Cindral::Dungeon::Entities {

class INodeDestroyable;
class INodeSkillable;

// Rules on the skills of a unit: its base attacks and the best of them on a target, its main
// weapon skills, its armour rules and whether it has anything left to do this turn.
class INodeSkillableExtension {
public:
    using Skill = std::shared_ptr<Data::ISkill>;
    using Skills = std::vector<Skill>;
    using Filter = std::function<bool(const Data::ISkill&)>;
    using DAMAGE_TYPE = Grids::DamageConstant::DAMAGE_TYPE;

    // A base attack is an enabled skill with a targeting rule, a task that executes an attack
    // and the base-attack tag. The first, in skill order; null for a dead unit or without one.
    static Skill GetFirstSkillBaseAttack(INodeSkillable* unit);
    // The base attack (accepted by `filter` when given) whose predicted damage on `target`
    // averages highest, the earlier one on a tie; each is searched on the target alone, aimed at
    // its centre, melee lock off, no cells. An unscanned target scores the raw damage. `info` is
    // the winner's result and the totals its damage range; null and 0 without a winner.
    static Skill GetBestBaseAttackOn(INodeSkillable* unit, INodeDestroyable* target,
                                     std::shared_ptr<Grids::TargetDestroyableInfo>& info, int& minTotalDamage,
                                     int& maxTotalDamage, const Filter& filter = {});
    static Skill GetBestBaseAttackOn(INodeSkillable* unit, INodeDestroyable* target,
                                     std::shared_ptr<Grids::TargetDestroyableInfo>& info, const Filter& filter = {});
    // The enabled skills of melee weapons, then those of ranged weapons, each group in order.
    static Skills GetMainSkills(Data::ISkillable* owner);
    // Health damage always ignores armour; health-through-armour damage does while the unit
    // holds an ignore-armour buff. The skill is not asked.
    static bool IsIgnoringArmor(INodeSkillable* unit, const Data::ISkill* skill, DAMAGE_TYPE type);
    // The armour points the unit's attack with `skill` breaks: its held armour breakers plus
    // those the skill gives before attacking. Whether either sum is not 0.
    static bool GetBreakingArmor(INodeSkillable* unit, const Data::ISkill* skill, int& nbPhysArmor, int& nbEnerArmor);
    // Nothing left: no usable skill but moves, and no move worth making (none allowed, or
    // `skipMove`; a side with tactical points left, or more than one cell of movement left,
    // still has something to do).
    static bool HasNoMoreAction(INodeSkillable* unit, bool skipMove);
    // The enabled skills that may be executed now and are usable.
    static Skills GetExecutableSkills(INodeSkillable* unit);
};

} // namespace Cindral::Dungeon::Entities
