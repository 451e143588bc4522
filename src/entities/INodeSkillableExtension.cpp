/*
 * Answers questions about a unit's enabled skills: which base attack to use, which one hits a
 * given target hardest, which can run now, and whether the unit has anything left to do. Skills
 * are read through optional behaviours, and one that lacks a needed behaviour is passed over. The
 * best-attack search runs a target search per candidate and scores the hits with the same
 * prediction that the HUD texts are built on. The armour queries look at the unit's buffs and, for
 * armour breaking, at those the skill brings along.
 */
#include "entities/INodeSkillableExtension.h"

#include "data/AttributeModifierContainer.h"
#include "data/AttributeMovementRangeMax.h"
#include "data/BuffArmorBreaker.h"
#include "data/BuffContainer.h"
#include "data/BuffIgnoreArmor.h"
#include "data/EquipmentBehaviourTag.h"
#include "data/IEquipment.h"
#include "data/ISkill.h"
#include "data/ISkillInfo.h"
#include "data/SkillBehaviourCustomGetDamageToDeal.h"
#include "data/SkillBehaviourOwnerBuffableBeforeAttack.h"
#include "data/SkillBehaviourTag.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "data/SkillBehaviourTask.h"
#include "data/SkillContainer.h"
#include "data/SkillData.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeDestroyableExtensions.h"
#include "entities/INodeSkillable.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "grid/IHitInfoDamage.h"
#include "grid/TargetDestroyableInfo.h"
#include "grid/TargetDestroyableSearch.h"
#include "helpers/SearchAllConstraints.h"
#include "helpers/SearchINodeSkillableConstraints.h"
#include "helpers/SearchISkillConstraints.h"

namespace Cindral::Dungeon::Entities {

namespace {

using Data::ISkill;
using Range = Brasswick::Utils::ValueRangeInt;
using DAMAGE_TYPE = Grids::DamageConstant::DAMAGE_TYPE;

bool HasTag(const ISkill& skill, Data::SkillBehaviourTag::TAG tag)
{
    const Data::SkillBehaviourTag* tags = skill.GetBehaviourTag();
    return tags && tags->Has(tag);
}

bool CanExecuteAttack(const ISkill& skill)
{
    const auto task = skill.Get<Data::SkillBehaviourTask>();
    return task && task->IsAttackExecutable();
}

bool IsDead(INodeSkillable* unit)
{
    return Config::SearchAllConstraints::Dead(unit);
}

// The damage the skill would deal to the target as the HUD predicts it (none when the target
// is not scanned), with the damage it declares in `type` and `range`. None too for a skill
// without a declared damage, whose range stays (0, 0).
std::optional<Range> GetDamageToDeal(const ISkill& skill, INodeDestroyable* target, DAMAGE_TYPE& type, Range& range)
{
    // Both outputs are set before the prediction is asked for, because the caller falls back on
    // range when none comes back.
    type = DAMAGE_TYPE::NONE;
    range = Range{0, 0};
    if (!target) return std::nullopt;
    if (const auto custom = skill.Get<Data::SkillBehaviourCustomGetDamageToDeal>()) {
        const std::optional<Range> declared = custom->GetDamageToDeal();
        // A custom behaviour takes precedence for good: when it declares nothing, the default
        // target info is not tried instead.
        if (!declared) return std::nullopt;
        type = custom->GetDamageTypeToDeal();
        range = *declared;
    } else {
        const auto targeting = skill.Get<Data::SkillBehaviourTarget>();
        const auto rule = targeting ? targeting->GetDefaultInfo() : nullptr;
        const std::vector<const Grids::IHitInfoDamage*> values =
            rule ? rule->GetValues() : std::vector<const Grids::IHitInfoDamage*>{};
        if (values.empty() || !values.front()) return std::nullopt;
        // Only the first value of the default info counts as the declared damage; later ones are
        // not added.
        type = values.front()->GetDamageType();
        range = values.front()->GetDamage();
    }
    return INodeDestroyableExtensions::GetPredictedDamages(target, type, range);
}

} // namespace

INodeSkillableExtension::Skill INodeSkillableExtension::GetFirstSkillBaseAttack(INodeSkillable* unit)
{
    if (!unit || IsDead(unit)) return nullptr;
    // The first match in the container's order wins; damage is not compared, unlike in
    // GetBestBaseAttackOn.
    for (const Skill& skill : unit->GetSkills().GetEnabledSkills()) {
        if (skill && skill->Get<Data::SkillBehaviourTarget>() && CanExecuteAttack(*skill) &&
            HasTag(*skill, Data::SkillBehaviourTag::TAG::BASE_ATTACK)) {
            return skill;
        }
    }
    return nullptr;
}

INodeSkillableExtension::Skill
INodeSkillableExtension::GetBestBaseAttackOn(INodeSkillable* unit, INodeDestroyable* target,
                                             std::shared_ptr<Grids::TargetDestroyableInfo>& info, int& minTotalDamage,
                                             int& maxTotalDamage, const Filter& filter)
{
    // Cleared ahead of the early return, so a null result comes with null info and zero totals.
    info = nullptr;
    minTotalDamage = 0;
    maxTotalDamage = 0;
    // Starts below 0 so that an attack whose damage is fully absorbed, scoring 0, can still be
    // chosen.
    float best = -1.0f;
    Skill result;
    if (!unit || IsDead(unit)) return result;
    for (const Skill& skill : unit->GetSkills().GetEnabledSkills()) {
        const auto targeting = skill ? skill->Get<Data::SkillBehaviourTarget>() : nullptr;
        if (!targeting) continue;
        if (!CanExecuteAttack(*skill) || (filter && !filter(*skill)) ||
            !HasTag(*skill, Data::SkillBehaviourTag::TAG::BASE_ATTACK)) {
            continue;
        }
        Grids::TargetDestroyableSearch search(unit, targeting->GetDefaultInfo());
        search.SetOnlyTarget(target);
        if (target) search.SetLookAt(target->GetCenterPosition());
        search.SetDisableAggroMelee();
        search.SearchTarget(false);
        for (const auto& found : search.GetTargets()) {
            // Hits on anything but the requested target must not affect the score.
            if (!found || found->GetTarget() != target) continue;
            DAMAGE_TYPE type = DAMAGE_TYPE::NONE;
            Range raw;
            const std::optional<Range> predicted = GetDamageToDeal(*skill, target, type, raw);
            // Without a prediction, as on an unscanned target with armoured damage types, the
            // declared range ranks the skill and fills the totals. A 4-6 attack then reports 4 and
            // 6, although 3 armour would leave 1-3.
            const Range& range = predicted ? *predicted : raw;
            const float score = range.GetAvg();
            // Strictly greater, so on a tie the earlier skill and its earlier hit stay.
            if (score > best) {
                best = score;
                result = skill;
                minTotalDamage = range.Min();
                maxTotalDamage = range.Max();
                info = found;
            }
        }
    }
    return result;
}

INodeSkillableExtension::Skill
INodeSkillableExtension::GetBestBaseAttackOn(INodeSkillable* unit, INodeDestroyable* target,
                                             std::shared_ptr<Grids::TargetDestroyableInfo>& info, const Filter& filter)
{
    int min = 0;
    int max = 0;
    return GetBestBaseAttackOn(unit, target, info, min, max, filter);
}

INodeSkillableExtension::Skills INodeSkillableExtension::GetMainSkills(Data::ISkillable* owner)
{
    Skills melee;
    Skills ranged;
    if (!owner) return melee;
    using TAG = Data::EquipmentBehaviourTag::TAG;
    for (const Skill& skill : owner->GetSkills().GetEnabledSkills()) {
        const Data::IEquipment* item = skill ? skill->GetEquipment() : nullptr;
        const auto tags = item ? item->GetBehaviourTag() : nullptr;
        if (!tags) continue;
        // Melee is tested first, so a skill whose item has both tags is listed once, among the
        // melee ones.
        if (tags->Has(TAG::WEAPON_MELEE)) {
            melee.push_back(skill);
        } else if (tags->Has(TAG::WEAPON_RANGE)) {
            ranged.push_back(skill);
        }
    }
    // Melee skills lead the result, and each group keeps the container's order.
    melee.insert(melee.end(), ranged.begin(), ranged.end());
    return melee;
}

bool INodeSkillableExtension::IsIgnoringArmor(INodeSkillable* unit, const Data::ISkill*, DAMAGE_TYPE type)
{
    // Health damage is not reduced by armour, so it needs no buff and the unit is not even looked
    // at.
    if (type == DAMAGE_TYPE::HEALTH) return true;
    if (type != DAMAGE_TYPE::HEALTH_PHYSICAL && type != DAMAGE_TYPE::HEALTH_ENERGETIC) return false;
    // The cast gives null for a null unit and for one that cannot hold buffs, and both end in
    // false.
    auto* buffable = dynamic_cast<INodeBuffable*>(unit);
    return buffable && buffable->GetBuffs().Has<Data::BuffIgnoreArmor>();
}

bool INodeSkillableExtension::GetBreakingArmor(INodeSkillable* unit, const Data::ISkill* skill, int& nbPhysArmor,
                                               int& nbEnerArmor)
{
    nbPhysArmor = 0;
    nbEnerArmor = 0;
    if (auto* buffable = dynamic_cast<INodeBuffable*>(unit)) {
        // Decreases add up over all breakers and both sources: 1 physical on the unit and 2 from
        // the skill give 3.
        for (const auto& breaker : buffable->GetBuffs().Gets<Data::BuffArmorBreaker>()) {
            if (!breaker) continue;
            nbPhysArmor += breaker->physicalDecrease;
            nbEnerArmor += breaker->energyDecrease;
        }
    }
    // Buffs the skill lists for its owner before the attack count too, so the totals include
    // breakers the unit need not carry yet.
    if (const auto before = skill ? skill->Get<Data::SkillBehaviourOwnerBuffableBeforeAttack>() : nullptr) {
        for (const auto& buff : before->GetBuffs()) {
            const auto breaker = std::dynamic_pointer_cast<Data::BuffArmorBreaker>(buff);
            if (!breaker) continue;
            nbPhysArmor += breaker->physicalDecrease;
            nbEnerArmor += breaker->energyDecrease;
        }
    }
    return nbPhysArmor != 0 || nbEnerArmor != 0;
}

bool INodeSkillableExtension::HasNoMoreAction(INodeSkillable* unit, bool skipMove)
{
    if (!unit) return true;
    Data::SkillContainer& skills = unit->GetSkills();
    for (const Skill& skill : skills.GetEnabledSkills()) {
        // Moving is judged separately below, so a usable move skill alone does not settle the
        // answer here.
        if (skill && !HasTag(*skill, Data::SkillBehaviourTag::TAG::MOVE) &&
            Config::SearchISkillConstraints::Usable(skill.get())) {
            return false;
        }
    }
    if (skipMove || !Config::SearchINodeSkillableConstraints::CanDoMoveAction(unit, false)) return true;
    const NodePlayer* side = unit->GetNodePlayer();
    const auto sideData = side ? side->GetNodePlayerData() : nullptr;
    // A tactical point left on the side counts as something to do, but only after the move check
    // above has passed.
    if (sideData && sideData->tacticalPoint > 0) return false;
    if (const Skill move = skills.GetSkillMove()) {
        const float range = unit->GetAttributes().GetValue<Data::AttributeMovementRangeMax>(&move->GetConstraints());
        const Data::SkillData* counters = move->GetData();
        // A move skill without data counts as having used none of its range.
        const float used = counters ? counters->nbUse : 0.0f;
        // More than 1 must remain: a range of 5 with 4 used leaves exactly 1 and does not count,
        // while 3 used leaves 2 and does.
        if (range - used > 1.0f) return false;
    }
    return true;
}

INodeSkillableExtension::Skills INodeSkillableExtension::GetExecutableSkills(INodeSkillable* unit)
{
    Skills executable;
    if (!unit) return executable;
    // No tag is filtered here, so move skills can be listed too, unlike in the loop of
    // HasNoMoreAction.
    for (const Skill& skill : unit->GetSkills().GetEnabledSkills()) {
        const Data::ISkillInfo* checks = skill ? skill->GetInfo() : nullptr;
        // CanExecute reports an error code, so NONE is the passing answer. Usable must agree as
        // well, and a skill without info is left out.
        if (checks && checks->CanExecute(false) == Data::ActionErrorConfig::ERROR::NONE &&
            Config::SearchISkillConstraints::Usable(skill.get())) {
            executable.push_back(skill);
        }
    }
    return executable;
}

} // namespace Cindral::Dungeon::Entities
