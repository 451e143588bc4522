/*
 * Decides whether a repair would do a target any good, by matching the damage types of the skill's
 * default targeting rule against the target's life pools. CanTarget turns away dead targets and
 * skills without targeting, then leaves the answer to CheckRepairNeed, which is static and can be
 * called without an info object.
 */
#include "data/SkillHealingClawInfo.h"

#include "data/ISkill.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "entities/EntityLife.h"
#include "entities/INodeDestroyable.h"
#include "grid/IHitInfoDamage.h"
#include "helpers/SearchINodeDestroyableConstraints.h"

namespace Cindral::Dungeon::Data {

namespace {

bool Damaged(const Entities::EntityLife& life, Entities::EntityLife::TYPE pool)
{
    return life.Get(pool) < life.GetMax(pool);
}

} // namespace

ActionErrorConfig::ERROR SkillHealingClawInfo::CheckRepairNeed(const ISkill* skill, Entities::INodeDestroyable* target)
{
    using DAMAGE_TYPE = Grids::DamageConstant::DAMAGE_TYPE;
    using POOL = Entities::EntityLife::TYPE;
    const auto behaviour = skill ? skill->Get<SkillBehaviourTarget>() : nullptr;
    const auto rule = behaviour ? behaviour->GetDefaultInfo() : nullptr;
    const Entities::EntityLife* life = target->GetLife();
    // With no rule or no life there is nothing to mend, so the answer is the same as for a target
    // at full pools.
    if (!rule || !life) return ActionErrorConfig::ERROR::ALREADY_REPAIR;
    // The first value that mends settles it. With values PHYSICAL then HEALTH, full physical
    // armour and health 8 of 10, the first finds no need and the second returns NONE.
    for (const Grids::IHitInfoDamage* value : rule->GetValues()) {
        if (!value) continue;
        bool mends = false;
        switch (value->GetDamageType()) {
        case DAMAGE_TYPE::PHYSICAL: mends = Damaged(*life, POOL::ARMOR_PHYSICAL); break;
        case DAMAGE_TYPE::ENERGETIC: mends = Damaged(*life, POOL::ARMOR_ENERGETIC); break;
        // Either armour pool below its maximum is enough for both of these types.
        case DAMAGE_TYPE::RANDOM_ARMOR:
        case DAMAGE_TYPE::ALL_ARMOR:
            mends = Damaged(*life, POOL::ARMOR_PHYSICAL) || Damaged(*life, POOL::ARMOR_ENERGETIC);
            break;
        case DAMAGE_TYPE::HEALTH: mends = Damaged(*life, POOL::HEALTH); break;
        // Other damage types never count as a repair.
        default: break;
        }
        if (mends) return ActionErrorConfig::ERROR::NONE;
    }
    return ActionErrorConfig::ERROR::ALREADY_REPAIR;
}

ActionErrorConfig::ERROR SkillHealingClawInfo::CanTarget(Entities::INodeDestroyable* target) const
{
    // Must precede the pool check, where a dead target with a pool below maximum could pass as
    // needing repair.
    if (Config::SearchINodeDestroyableConstraints::Dead(target)) return ActionErrorConfig::ERROR::CANT_REPAIR;
    // Tested here so that a skill without targeting answers CANT_REPAIR; CheckRepairNeed would
    // report it as ALREADY_REPAIR.
    if (!skill || !skill->Get<SkillBehaviourTarget>()) return ActionErrorConfig::ERROR::CANT_REPAIR;
    return CheckRepairNeed(skill, target);
}

} // namespace Cindral::Dungeon::Data
