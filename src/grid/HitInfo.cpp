/*
 * Prepares a hit's damage entries and supplies the steps that turn them into losses or gains per
 * pool. The constructor copies and sorts the entries; a kind of hit then fills `values` with raw
 * amounts through Distribute or the armour spreads, and ClampToCurrent derives `clampedValues`
 * from them. AddPools has to come first, since it resets both maps and clamping skips pools that
 * are not there. The target's life is only read here, so its pools keep their values from before
 * the hit.
 */
#include "grid/HitInfo.h"

#include "entities/EntityLife.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "grid/HitInfoBasicAttack.h"
#include "grid/TargetDestroyableInfo.h"
#include "platform/core/Random.h"

#include <algorithm>

namespace Cindral::Dungeon::Grids {

using DAMAGE_TYPE = DamageConstant::DAMAGE_TYPE;
using HIT_TYPE = DamageConstant::HIT_TYPE;
using TYPE = Entities::EntityLife::TYPE;

HitInfo::HitInfo(std::shared_ptr<TargetDestroyableInfo> info, TASK_ATTACK_TYPE attackType)
    : targetDestroyableInfo(std::move(info)), attackType(attackType)
{
    if (!targetDestroyableInfo) return;
    sourceAttributable = targetDestroyableInfo->Source();
    targetAttributable = targetDestroyableInfo->GetTarget();
    for (const IHitInfoDamage* entry : targetDestroyableInfo->GetDamages()) {
        const Brasswick::Utils::ValueRangeInt& range = entry->GetDamage();
        const DAMAGE_TYPE type = entry->GetDamageType();
        damages.emplace_back(range.Min(), range.Max(), type);
        // The first physical or energetic entry, in the result's order before sorting, settles the
        // kind for the whole hit. Other types leave it at ALL.
        if (globalDamageType != DAMAGE_TYPE::ALL) continue;
        if (type == DAMAGE_TYPE::PHYSICAL || type == DAMAGE_TYPE::HEALTH_PHYSICAL) {
            globalDamageType = DAMAGE_TYPE::PHYSICAL;
        } else if (type == DAMAGE_TYPE::ENERGETIC || type == DAMAGE_TYPE::HEALTH_ENERGETIC) {
            globalDamageType = DAMAGE_TYPE::ENERGETIC;
        }
    }
    // The order decides what GetDamageType reports and which entry is resolved first; entries of
    // equal type keep the result's order.
    std::stable_sort(damages.begin(), damages.end(), [](const HitInfoDamage& a, const HitInfoDamage& b) {
        return a.type < b.type;
    });
}

HitInfo::~HitInfo() = default;

DamageConstant::DAMAGE_TYPE HitInfo::GetDamageType() const
{
    return damages.empty() ? DAMAGE_TYPE::NONE : damages.front().type;
}

// Anything but DODGE and MISS counts, so a hit type still NOT_DEFINED does too.
bool HitInfo::HasHit() const
{
    return hitType != HIT_TYPE::DODGE && hitType != HIT_TYPE::MISS;
}

const std::shared_ptr<const IHitInfo>& HitInfo::EmptyHit()
{
    static const std::shared_ptr<const IHitInfo> empty = [] {
        // The null result skips the resolution, which leaves the hit type undefined; it is
        // therefore set by hand below.
        auto hit = std::make_shared<HitInfoBasicAttack>(nullptr, TASK_ATTACK_TYPE::NONE);
        static_cast<HitInfo&>(*hit).hitType = HIT_TYPE::HIT;
        return std::shared_ptr<const IHitInfo>(std::move(hit));
    }();
    return empty;
}

Entities::EntityLife* HitInfo::TargetLife() const
{
    Entities::INodeDestroyable* target = targetDestroyableInfo ? targetDestroyableInfo->GetTarget() : nullptr;
    return target ? target->GetLife() : nullptr;
}

int HitInfo::Current(TYPE type) const
{
    const Entities::EntityLife* life = TargetLife();
    return life ? life->Get(type) : 0;
}

void HitInfo::AddPools()
{
    for (const TYPE type : HitInfoValues::Order) {
        clampedValues.Set(type, 0);
        values.Set(type, 0);
    }
}

// Must run before Distribute, which would drop a HEALTH_RANDOM amount.
DamageConstant::DAMAGE_TYPE HitInfo::DrawType(DAMAGE_TYPE type)
{
    if (type != DAMAGE_TYPE::HEALTH_RANDOM) return type;
    return Brasswick::Engine::Random::Range(0, 2) == 1 ? DAMAGE_TYPE::HEALTH_PHYSICAL : DAMAGE_TYPE::HEALTH_ENERGETIC;
}

void HitInfo::Distribute(DAMAGE_TYPE type, int amount, bool fullHealth)
{
    // An amount of 7 behind an armour of 3 leaves 4 for health, and 2 behind 3 leaves 0; with
    // `fullHealth` the 7 stays 7. Armour damage from the same hit does not lower the 3.
    const auto behindArmour = [&](TYPE armour) { return fullHealth ? amount : std::max(amount - Current(armour), 0); };
    switch (type) {
    case DAMAGE_TYPE::PHYSICAL: values.Add(TYPE::ARMOR_PHYSICAL, amount); break;
    case DAMAGE_TYPE::ENERGETIC: values.Add(TYPE::ARMOR_ENERGETIC, amount); break;
    case DAMAGE_TYPE::RANDOM_ARMOR: SpreadDamageOverArmours(amount); break;
    case DAMAGE_TYPE::ALL_ARMOR:
        values.Add(TYPE::ARMOR_PHYSICAL, amount);
        values.Add(TYPE::ARMOR_ENERGETIC, amount);
        break;
    case DAMAGE_TYPE::ALL:
        values.Add(TYPE::ARMOR_PHYSICAL, amount);
        values.Add(TYPE::ARMOR_ENERGETIC, amount);
        values.Add(TYPE::HEALTH, amount);
        break;
    case DAMAGE_TYPE::HEALTH_PHYSICAL: values.Add(TYPE::HEALTH, behindArmour(TYPE::ARMOR_PHYSICAL)); break;
    case DAMAGE_TYPE::HEALTH_ENERGETIC: values.Add(TYPE::HEALTH, behindArmour(TYPE::ARMOR_ENERGETIC)); break;
    case DAMAGE_TYPE::HEALTH: values.Add(TYPE::HEALTH, amount); break;
    default: break;  // NONE (and a HEALTH_RANDOM never drawn) goes nowhere
    }
}

void HitInfo::ClampToCurrent()
{
    for (const TYPE type : HitInfoValues::Order) {
        if (!clampedValues.Contains(type)) continue;
        // A raw 9 on a pool of 5 becomes 5, and a raw -2 becomes 0. The inner max keeps the upper
        // bound from falling below 0, which std::clamp does not allow.
        clampedValues.Set(type, std::clamp(values.Get(type), 0, std::max(Current(type), 0)));
    }
}

// A pool goes by its clamped value alone: a raw 5 against an empty pool vanishes from both maps.
void HitInfo::RemoveEmptyPools()
{
    for (const TYPE type : HitInfoValues::Order) {
        if (clampedValues.Contains(type) && clampedValues.Get(type) == 0) {
            clampedValues.Remove(type);
            values.Remove(type);
        }
    }
}

// `room` is asked anew for each point because it counts the points just given. With 5 points and
// room for 2 and 1, three are placed and the other two are lost. The coin is drawn only while both
// armours have room.
template <class Room>
void HitInfo::SpreadOverArmours(int amount, Room room)
{
    for (int i = 0; i < amount; ++i) {
        const bool physical = room(TYPE::ARMOR_PHYSICAL) >= 1;
        const bool energetic = room(TYPE::ARMOR_ENERGETIC) >= 1;
        if (!physical && !energetic) return;
        const bool toPhysical = physical && (!energetic || Brasswick::Engine::Random::Range(0, 2) == 1);
        values.Add(toPhysical ? TYPE::ARMOR_PHYSICAL : TYPE::ARMOR_ENERGETIC, 1);
    }
}

void HitInfo::SpreadDamageOverArmours(int amount)
{
    // The points in `values` include those of earlier entries, so damage already aimed at an
    // armour takes up its room.
    SpreadOverArmours(amount, [this](TYPE armour) { return Current(armour) - values.Get(armour); });
}

void HitInfo::SpreadHealOverArmours(int amount)
{
    const Entities::EntityLife* life = TargetLife();
    SpreadOverArmours(amount, [this, life](TYPE armour) {
        // Without life nothing is missing, so no healing is placed.
        const int missing = life ? life->GetMax(armour) - life->Get(armour) : 0;
        return missing - values.Get(armour);
    });
}

} // namespace Cindral::Dungeon::Grids
