/*
 * Resolves a basic attack while the object is built: dodge checks, a critical roll, then each
 * damage entry through its drawn amount, the shields, the target's modifiers and the pools.
 * `hitType` is shared by these steps; Amount may change it, and the distribution and the final
 * check read it afterwards. `shieldDamages` likewise carries the points each shield has spent from
 * one entry to the next. The random draws happen in the order of the steps, so moving a step
 * changes which draw it gets.
 */
#include "grid/HitInfoBasicAttack.h"

#include "config/IntExtensions.h"
#include "data/AttributeCritical.h"
#include "data/AttributeDamageEnergeticUndodgeable.h"
#include "data/AttributeDamagePhysicalUndodgeable.h"
#include "data/AttributeDodge.h"
#include "data/AttributeModifierContainer.h"
#include "data/AttributeReceiveDamageEnergeticDecrease.h"
#include "data/AttributeReceiveDamageEnergeticIncrease.h"
#include "data/AttributeReceiveDamageHealthIncreased.h"
#include "data/AttributeReceiveDamagePhysicalDecrease.h"
#include "data/AttributeReceiveDamagePhysicalIncrease.h"
#include "data/BuffAutoCritical.h"
#include "data/BuffContainer.h"
#include "data/BuffCriticalShot.h"
#include "data/BuffDamageMinimum.h"
#include "data/BuffDefensiveMatrix.h"
#include "data/BuffIgnoreArmor.h"
#include "data/BuffShield.h"
#include "data/BuffVessant.h"
#include "entities/INodeBuffable.h"
#include "entities/INodePlayer.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "grid/ITargetResearcher.h"
#include "grid/TargetDestroyableInfo.h"
#include "grid/TargetDestroyableSearch.h"
#include "grid/TargetResearcherPrismShield.h"
#include "helpers/NodeName.h"
#include "helpers/SearchINodeBuffableFactory.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace Cindral::Dungeon::Grids {

using DAMAGE_TYPE = DamageConstant::DAMAGE_TYPE;
using HIT_TYPE = DamageConstant::HIT_TYPE;
using HIT_BEHAVIOURS = DamageConstant::HIT_BEHAVIOURS;
using TYPE = Entities::EntityLife::TYPE;

namespace {

// A uniform real in [0, 100], both ends included.
float PercentDraw()
{
    return Brasswick::Engine::Random::Range(0.0f, 100.0f);
}

// An attribute of a unit; 0 without the unit.
template <class T>
float Read(Entities::INodeAttributable* node)
{
    return node ? node->GetAttributes().GetValue<T>() : 0.0f;
}

// Each modifier counts whole points only, truncated toward zero on its own. One that is no
// number reads 0 and one beyond the int range its nearer bound, with a warning naming the unit.
template <class T>
int ReadWhole(Entities::INodeAttributable* node, const char* name)
{
    const float value = Read<T>(node);
    const int whole = Data::Attribute::ToInt(value);
    // Compared as doubles because a float cannot hold the largest int: 2147483648 read as
    // 2147483647 would pass for equal. A fraction such as 2.7 read as 2 gives no warning, while a
    // NaN differs from everything and does.
    if (static_cast<double>(whole) != std::trunc(static_cast<double>(value))) {
        Brasswick::Engine::Log::Warning("Hit on " + Config::NodeName::Of(node) + ": " + name + " " + std::to_string(value) +
                                        " is out of range, read as " + std::to_string(whole));
    }
    return whole;
}

// The target's received-damage modifiers of health behind each armour as one net figure
// (increase less decrease), read the first time a hit needs it, so a broken one warns once a hit.
struct Received {
    // Empty means not read yet, which is different from a net of 0.
    std::optional<std::int64_t> physical;
    std::optional<std::int64_t> energetic;
};

template <class Increase, class Decrease>
std::int64_t Net(Entities::INodeAttributable* target, std::optional<std::int64_t>& net, const char* increase,
                 const char* decrease)
{
    // The first operand is widened so that the subtraction runs in 64 bits; the largest int less
    // -1 would overflow an int.
    if (!net) net = std::int64_t{ReadWhole<Increase>(target, increase)} - ReadWhole<Decrease>(target, decrease);
    return *net;
}

// The amount with the modifiers of its type, worked out wide and held to the int range.
int ReceiveModifiers(Entities::INodeAttributable* target, DAMAGE_TYPE type, int amount, Received& received)
{
    if (!target) return amount;
    std::int64_t wide = amount;
    // Only health behind an armour is modified; other types keep their amount. The result may be
    // negative, as 4 with an increase of 1 and a decrease of 7 gives -2, and the caller raises it
    // to 0.
    if (type == DAMAGE_TYPE::HEALTH_PHYSICAL) {
        wide += Net<Data::AttributeReceiveDamagePhysicalIncrease, Data::AttributeReceiveDamagePhysicalDecrease>(
            target, received.physical, "ReceiveDamagePhysicalIncrease", "ReceiveDamagePhysicalDecrease");
    } else if (type == DAMAGE_TYPE::HEALTH_ENERGETIC) {
        wide += Net<Data::AttributeReceiveDamageEnergeticIncrease, Data::AttributeReceiveDamageEnergeticDecrease>(
            target, received.energetic, "ReceiveDamageEnergeticIncrease", "ReceiveDamageEnergeticDecrease");
    }
    return Boot::IntExtensions::Saturate(wide);
}

// Null for a null node as well as for one that carries no buffs, since dynamic_cast passes null
// through.
Data::BuffContainer* Buffs(Entities::INode* node)
{
    auto* buffable = dynamic_cast<Entities::INodeBuffable*>(node);
    return buffable ? &buffable->GetBuffs() : nullptr;
}

} // namespace

HitInfoBasicAttack::HitInfoBasicAttack(std::shared_ptr<TargetDestroyableInfo> info, TASK_ATTACK_TYPE attackType)
    : HitInfo(std::move(info), attackType)
{
    // Called here and not in the base constructor, where the virtual call could not yet reach this
    // class. Without a result the hit stays unresolved, and the steps below may rely on
    // targetDestroyableInfo.
    if (targetDestroyableInfo) CalculateValues();
}

bool HitInfoBasicAttack::Dodged()
{
    const ITargetResearcher* rule = targetDestroyableInfo->GetResearcher().get();
    bool dodgeable = targetAttributable != nullptr && !(rule && rule->ContainsHitBehaviours(HIT_BEHAVIOURS::IGNORE_DODGE));
    // Only the undodgeable attribute of the hit's own kind is read; a mixed hit reads neither.
    if (dodgeable && globalDamageType == DAMAGE_TYPE::ENERGETIC) {
        dodgeable = Read<Data::AttributeDamageEnergeticUndodgeable>(sourceAttributable) <= 0.0f;
    } else if (dodgeable && globalDamageType == DAMAGE_TYPE::PHYSICAL) {
        dodgeable = Read<Data::AttributeDamagePhysicalUndodgeable>(sourceAttributable) <= 0.0f;
    }
    // An attack that cannot be dodged returns before the draw and so uses up no random number.
    if (!dodgeable) return false;
    return Read<Data::AttributeDodge>(targetAttributable) >= PercentDraw();
}

// Only matrices aimed at this attacker count, and of those only the strongest, with a single draw:
// 30 and 50 percent give one chance of 50. The IGNORE_DODGE behaviour and the undodgeable
// attributes are not consulted here.
bool HitInfoBasicAttack::DodgedByMatrix()
{
    const Data::BuffContainer* buffs = Buffs(targetDestroyableInfo->GetTarget());
    Entities::INodeSkillable* attacker = targetDestroyableInfo->Source();
    if (!buffs || !attacker) return false;
    const Data::BuffDefensiveMatrix* strongest = nullptr;
    for (const auto& held : buffs->GetList()) {
        const auto* matrix = dynamic_cast<const Data::BuffDefensiveMatrix*>(held.get());
        if (!matrix || matrix->Target() != attacker) continue;
        if (!strongest || matrix->dodgePercent > strongest->dodgePercent) strongest = matrix;
    }
    return strongest && PercentDraw() <= strongest->dodgePercent;
}

// Collects the shields that cover the target, in the order in which Absorb will later spend them.
// The holders are looked up through the target's own player.
void HitInfoBasicAttack::FindShields()
{
    auto* target = targetDestroyableInfo->GetTarget();
    // A lifeless target takes nothing, so no shield spends points on it.
    if (!target || !TargetLife()) return;
    const auto* sided = dynamic_cast<const Entities::INodePlayer*>(target);
    if (!sided) return;
    for (Entities::INodeBuffable* holder : Config::SearchINodeBuffableFactory::GetAllActive(sided->GetNodePlayer())) {
        const auto shield = holder->GetBuffs().Get<Data::BuffShield>();
        auto* skillable = dynamic_cast<Entities::INodeSkillable*>(holder);
        if (!shield || !skillable) continue;
        // A holder covers itself even when its shield's search does not return it. The cast gives
        // both pointers the same type, so they can be compared.
        bool covered = dynamic_cast<Entities::INodeDestroyable*>(holder) == target;
        TargetDestroyableSearch search(skillable, shield->GetTargetResearcher());
        search.SearchTarget(false);
        for (const auto& found : search.GetTargets()) covered = covered || found->GetTarget() == target;
        if (covered) shieldDamages.emplace_back(holder, shield);
    }
}

// Later buffs overrule earlier ones, in amount and in `hitType`. For a range of 3 to 8,
// BuffCriticalShot alone gives 8; with BuffDamageMinimum as well, the hit falls back to HIT and 3;
// a BuffVessant of type CRITICAL on top makes it critical and 8 again.
int HitInfoBasicAttack::Amount(const HitInfoDamage& entry)
{
    const Brasswick::Utils::ValueRangeInt& range = entry.value;
    int amount = 0;
    if (const Data::BuffContainer* buffs = Buffs(targetDestroyableInfo->Source())) {
        if (buffs->Has<Data::BuffCriticalShot>()) hitType = HIT_TYPE::HIT_CRITICAL;
        const auto autoCritical = buffs->Get<Data::BuffAutoCritical>();
        amount = autoCritical && autoCritical->ShouldApply(targetDestroyableInfo->GetEquipment()) ? range.Max()
                                                                                                : range.GetRandom();
        if (buffs->Has<Data::BuffDamageMinimum>()) {
            amount = range.Min();
            hitType = HIT_TYPE::HIT;
        }
        if (const auto vessant = buffs->Get<Data::BuffVessant>()) {
            if (vessant->type == Data::BuffVessant::TYPE::CRITICAL) {
                hitType = HIT_TYPE::HIT_CRITICAL;
                amount = range.Max();
            } else if (vessant->type == Data::BuffVessant::TYPE::HALF) {
                hitType = HIT_TYPE::HIT;
                amount = range.Min();
            }
        }
    } else {
        amount = range.GetRandom();
    }
    // Covers a critical rolled earlier as well, including for an attacker without buffs: a hit
    // that is still critical takes the top of the range.
    return hitType == HIT_TYPE::HIT_CRITICAL ? range.Max() : amount;
}

// Shields are used up one after another: an amount of 10 against shields of 4 and 8 takes 4 and 6,
// leaving 0, and the second shield has 2 left for the next entry. Only the hit's own tally grows;
// the buff's `shieldAmount` is not touched.
void HitInfoBasicAttack::Absorb(int& amount)
{
    for (HitInfoShield& shield : shieldDamages) {
        // A missing buff counts as no room, so its entry is passed over.
        const int room = shield.buff ? shield.buff->shieldAmount - shield.damage : 0;
        if (room <= 0) continue;
        const int absorbed = std::clamp(amount, 0, room);
        shield.damage += absorbed;
        amount -= absorbed;
    }
}

void HitInfoBasicAttack::CalculateValues()
{
    if (Dodged()) {
        hitType = HIT_TYPE::DODGE;
        // Leaves before the pools and shields are added, so a dodged hit has empty maps and no
        // shield entries.
        return;
    }
    hitType = HIT_TYPE::HIT;
    if (DodgedByMatrix()) {
        hitType = HIT_TYPE::DODGE;
        return;
    }
    const float critical = Read<Data::AttributeCritical>(sourceAttributable);
    const ITargetResearcher* rule = targetDestroyableInfo->GetResearcher().get();
    // The comparison is strict, so a critical value of 0 never succeeds, even on a draw of 0.
    // NO_CRITICAL skips the roll only; buffs can still make the hit critical in Amount.
    if (!(rule && rule->ContainsHitBehaviours(HIT_BEHAVIOURS::NO_CRITICAL)) && critical > PercentDraw()) {
        hitType = HIT_TYPE::HIT_CRITICAL;
    }
    AddPools();
    FindShields();

    const Data::BuffContainer* attackerBuffs = Buffs(targetDestroyableInfo->Source());
    const bool ignoreArmor = attackerBuffs && attackerBuffs->Has<Data::BuffIgnoreArmor>();
    Received received;
    for (const HitInfoDamage& entry : damages) {
        int amount = Amount(entry);
        const DAMAGE_TYPE type = DrawType(entry.type);
        // Shields take their part before the target's modifiers: 10 with a shield of 4 and a net
        // increase of 2 gives 8.
        Absorb(amount);
        amount = std::max(ReceiveModifiers(targetAttributable, type, amount, received), 0);
        // `hitType` is read after Amount, which may just have changed it. A critical hit or
        // BuffIgnoreArmor sends the full amount to health, without taking off the armour.
        Distribute(type, amount, hitType == HIT_TYPE::HIT_CRITICAL || ignoreArmor);
    }
    if (targetAttributable) {
        const int increased =
            ReadWhole<Data::AttributeReceiveDamageHealthIncreased>(targetAttributable, "ReceiveDamageHealthIncreased");
        // Added once for the whole hit, not per entry, and before clamping, so the extra cannot
        // take more health than the target has.
        values.Set(TYPE::HEALTH, Boot::IntExtensions::Saturate(std::int64_t{values.Get(TYPE::HEALTH)} + increased));
    }
    ClampToCurrent();
    // Needs the clamped values: a critical hit that takes nothing from the pools is reported as a
    // plain HIT.
    if (hitType == HIT_TYPE::HIT_CRITICAL && clampedValues.Total() == 0) hitType = HIT_TYPE::HIT;
    RemoveEmptyPools();
}

} // namespace Cindral::Dungeon::Grids
