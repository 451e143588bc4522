#pragma once

#include "blackbox/TaskConfig.h"
#include "grid/DamageConstant.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Grids {

class HitInfoShield;
class HitInfoValues;
class TargetDestroyableInfo;

// The resolved outcome of one attack, heal or flat damage on one target, as the damage, heal
// and shield actions read it.
class IHitInfo {
public:
    using TASK_ATTACK_TYPE = Blackbox::Tasks::TaskConfig::TASK_ATTACK_TYPE;
    virtual ~IHitInfo() = default;

    // The target result the hit was built from; null only for the empty hit.
    virtual const std::shared_ptr<TargetDestroyableInfo>& GetInfo() const = 0;
    // Points actually taken from (or given to) each pool.
    virtual const HitInfoValues& GetClampedValues() const = 0;
    // Raw points per pool; their sum is the number shown.
    virtual const HitInfoValues& GetValues() const = 0;
    virtual const std::vector<HitInfoShield>& GetShieldDamages() const = 0;
    // The smallest damage type among the entries, NONE without entries.
    virtual DamageConstant::DAMAGE_TYPE GetDamageType() const = 0;
    virtual DamageConstant::HIT_TYPE GetHitType() const = 0;
    virtual TASK_ATTACK_TYPE GetAttackType() const = 0;
    // False for a dodged or missed hit.
    virtual bool HasHit() const = 0;
    // True: the damage action skips the attacker's on-hit effects for this hit.
    virtual bool IgnoreOtherBuff() const = 0;
};

} // namespace Cindral::Dungeon::Grids
