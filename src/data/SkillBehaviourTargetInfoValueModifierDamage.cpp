/*
 * Computes the damage range a hit deals from a raw range and the skill's owner. Attribute
 * modifiers work on each bound separately, then flat damage and buff bonuses shift both, and last
 * a forced minimum may pull the maximum down. A missing skill, owner, container or buff list just
 * drops its own step. The bounds stay floats until the return.
 */
#include "data/SkillBehaviourTargetInfoValueModifierDamage.h"

#include "data/AttributeDamage.h"
#include "data/AttributeDamageDeal.h"
#include "data/AttributeDamageMax.h"
#include "data/AttributeDamageMin.h"
#include "data/AttributeDamageMinForce.h"
#include "data/AttributeModifierContainer.h"
#include "data/BuffContainer.h"
#include "data/BuffEnergyDamage.h"
#include "data/BuffFleshProtocol.h"
#include "data/BuffPhysicalDamage.h"
#include "data/EquipmentBehaviourVessantData.h"
#include "data/IEquipment.h"
#include "data/ISkill.h"
#include "data/ISkillable.h"
#include "entities/INode.h"
#include "entities/INodeBuffable.h"

namespace Cindral::Dungeon::Data {

namespace {

using DAMAGE_TYPE = Grids::DamageConstant::DAMAGE_TYPE;
using Range = Brasswick::Utils::ValueRangeFloat;

// `bound` passed through the owner's modifiers of kind T, then through its dealt-damage ones.
template <class T>
float Modified(float bound, AttributeModifierContainer& attributes, const AttributeConstraints& constraints)
{
    // Both passes work on one object, so the dealt-damage modifiers start from the result of the
    // first pass.
    T folded;
    folded.SetValue(bound);
    const auto own = attributes.GetModifiers<T>();
    folded.ApplyModifiers(&own, &constraints);
    const auto dealt = attributes.GetModifiers<AttributeDamageDeal>();
    folded.ApplyModifiers(&dealt, &constraints);
    return folded.GetRawValue();
}

// Max first, then min read through the getters of the range as it now stands.
void Add(Range& range, float amount)
{
    // The order matters for negative amounts. Adding -6 to 5 and 8 sets the maximum to 2, now the
    // smaller stored number, so the minimum is read as 2 and ends at -4 rather than -1.
    range.max = range.Max() + amount;
    range.min = range.Min() + amount;
}

template <class T, class F>
long long Sum(const BuffContainer& buffs, F T::*field)
{
    long long sum = 0;
    for (const auto& buff : buffs.Gets<T>()) {
        // Null entries count as nothing.
        if (buff) sum += (*buff).*field;
    }
    return sum;
}

long long TypedBonus(BuffContainer* buffs, DAMAGE_TYPE type)
{
    if (!buffs) return 0;
    // Only these two types have a buff bonus; any other type gets 0.
    if (type == DAMAGE_TYPE::HEALTH_PHYSICAL) return Sum(*buffs, &BuffPhysicalDamage::damageAdded);
    if (type == DAMAGE_TYPE::HEALTH_ENERGETIC) return Sum(*buffs, &BuffEnergyDamage::damageAdded);
    return 0;
}

long long SpiritBonus(ISkillable* owner, BuffContainer* buffs, const ISkill& skill)
{
    // The bonus needs all of these: an owner that is a node, a flesh-protocol buff on it, and an
    // angry spirit in the equipment of this very skill. Other equipment of the owner is not looked
    // at.
    if (!buffs || !dynamic_cast<Entities::INode*>(owner) || !buffs->Get<BuffFleshProtocol>()) return 0;
    const IEquipment* equipment = skill.GetEquipment();
    const auto spirit = equipment ? equipment->GetData<EquipmentBehaviourVessantData>() : nullptr;
    if (!spirit || !spirit->IsAngry()) return 0;
    return Sum(*buffs, &BuffFleshProtocol::nbDamage);
}

} // namespace

Brasswick::Utils::ValueRangeInt SkillBehaviourTargetInfoValueModifierDamage::GetValue(
    ISkill* skill, const Brasswick::Utils::ValueRangeInt& value) const
{
    Range range{static_cast<float>(value.Min()), static_cast<float>(value.Max())};
    ISkillable* owner = skill ? skill->GetSkillable() : nullptr;
    if (AttributeModifierContainer* attributes = owner ? owner->FindAttributes() : nullptr) {
        const AttributeConstraints& constraints = skill->GetConstraints();
        range.min = Modified<AttributeDamageMin>(range.min, *attributes, constraints);
        range.max = Modified<AttributeDamageMax>(range.max, *attributes, constraints);
        // Flat damage is made a whole number before it is added, so its fraction never joins that
        // of the bounds.
        Add(range, static_cast<float>(Attribute::ToInt(attributes->GetValue<AttributeDamage>())));
    }
    if (owner) {
        auto* buffable = dynamic_cast<Entities::INodeBuffable*>(owner);
        BuffContainer* buffs = buffable ? buffable->FindBuffs() : nullptr;
        const long long bonus = TypedBonus(buffs, valueType) + SpiritBonus(owner, buffs, *skill);
        // Runs for a bonus of 0 as well, which still matters if the bounds are stored in reverse:
        // 9 and 6 become 9 and 9.
        Add(range, static_cast<float>(bonus));
    }
    // Has to follow the additions so that the maximum takes the finished minimum: 4 to 9 becomes 4
    // to 4. The attribute is looked up on the skill, so it works without an owner.
    if (skill && skill->GetAttributes().Has<AttributeDamageMinForce>()) range.max = range.Min();
    return {Attribute::ToInt(range.min), Attribute::ToInt(range.max)};
}

} // namespace Cindral::Dungeon::Data
