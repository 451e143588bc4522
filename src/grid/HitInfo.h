#pragma once

#include "grid/HitInfoDamage.h"
#include "grid/HitInfoShield.h"
#include "grid/HitInfoValues.h"
#include "grid/IHitInfo.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Entities {
class EntityLife;
class INodeAttributable;
}

namespace Cindral::Dungeon::Grids {

// The shared part of the three kinds of hit: it copies and sorts the result's entries, then
// the kind resolves them once, in its constructor; a hit is read only afterwards. Every random
// draw of a hit is made while it is built.
class HitInfo : public IHitInfo {
public:
    ~HitInfo() override;

    const std::shared_ptr<TargetDestroyableInfo>& GetInfo() const override { return targetDestroyableInfo; }
    const HitInfoValues& GetClampedValues() const override { return clampedValues; }
    const HitInfoValues& GetValues() const override { return values; }
    const std::vector<HitInfoShield>& GetShieldDamages() const override { return shieldDamages; }
    DamageConstant::DAMAGE_TYPE GetDamageType() const override;
    DamageConstant::HIT_TYPE GetHitType() const override { return hitType; }
    TASK_ATTACK_TYPE GetAttackType() const override { return attackType; }
    bool HasHit() const override;
    bool IgnoreOtherBuff() const override { return ignoreOtherBuff; }
    void SetIgnoreOtherBuff(bool value) { ignoreOtherBuff = value; }

    // The shared hit without target result (attack type NONE, HIT, empty maps) that the attack
    // actions pass where they need a hit and have none. Made on first use.
    static const std::shared_ptr<const IHitInfo>& EmptyHit();

protected:
    // Copies the result's entries, ascending by type (stable); nothing more for a null result.
    HitInfo(std::shared_ptr<TargetDestroyableInfo> info, TASK_ATTACK_TYPE attackType);

    // The kind's resolution; run by each kind's constructor when there is a result.
    virtual void CalculateValues() = 0;

    // The target's pools, or null for an absent target or one without life (every pool reads 0).
    Entities::EntityLife* TargetLife() const;
    // The current value of a pool before this hit; 0 without life.
    int Current(Entities::EntityLife::TYPE type) const;
    // Adds the three pools with 0 to both maps.
    void AddPools();
    // The entry's type, a coin turning HEALTH_RANDOM into health behind one armour or the other.
    static DamageConstant::DAMAGE_TYPE DrawType(DamageConstant::DAMAGE_TYPE type);
    // Damage distribution of an amount by type; health behind an armour loses that armour's
    // current value unless `fullHealth`.
    void Distribute(DamageConstant::DAMAGE_TYPE type, int amount, bool fullHealth);
    // Clamps every raw value to what the pool holds.
    void ClampToCurrent();
    // Drops the pools whose clamped value is 0 from both maps.
    void RemoveEmptyPools();
    // Point by point to either armour while one has room, a coin deciding when both have
    // (1 physical, 0 energetic). The room of an armour is what it holds (damage) or what it
    // lacks (heal), less the points already given to it.
    void SpreadDamageOverArmours(int amount);
    void SpreadHealOverArmours(int amount);

    DamageConstant::HIT_TYPE hitType = DamageConstant::HIT_TYPE::NOT_DEFINED;
    std::shared_ptr<TargetDestroyableInfo> targetDestroyableInfo;
    std::vector<HitInfoDamage> damages;
    HitInfoValues clampedValues;
    HitInfoValues values;
    Entities::INodeAttributable* sourceAttributable = nullptr;
    Entities::INodeAttributable* targetAttributable = nullptr;
    DamageConstant::DAMAGE_TYPE globalDamageType = DamageConstant::DAMAGE_TYPE::ALL;
    std::vector<HitInfoShield> shieldDamages;
    TASK_ATTACK_TYPE attackType = TASK_ATTACK_TYPE::NONE;
    bool ignoreOtherBuff = false;

private:
    template <class Room>
    void SpreadOverArmours(int amount, Room room);
};

} // namespace Cindral::Dungeon::Grids
