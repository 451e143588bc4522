/*
 * Resolves a heal in the constructor by rolling each entry into raw points per pool, then deriving
 * from them what the target can actually gain. Raw sums gather in `values`, while `clampedValues`
 * decides which pools take part in the clamping. Points added later go through the same clamping
 * step.
 */
#include "grid/HitInfoHeal.h"

#include "entities/EntityLife.h"

#include <algorithm>

namespace Cindral::Dungeon::Grids {

using DAMAGE_TYPE = DamageConstant::DAMAGE_TYPE;
using TYPE = Entities::EntityLife::TYPE;

HitInfoHeal::HitInfoHeal(std::shared_ptr<TargetDestroyableInfo> info) : HitInfo(std::move(info), TASK_ATTACK_TYPE::NONE)
{
    if (targetDestroyableInfo) CalculateValues();
}

void HitInfoHeal::CalculateValues()
{
    hitType = DamageConstant::HIT_TYPE::HIT;
    AddPools();
    for (const HitInfoDamage& entry : damages) {
        const int amount = entry.value.GetRandom();
        switch (entry.type) {
        case DAMAGE_TYPE::PHYSICAL: values.Add(TYPE::ARMOR_PHYSICAL, amount); break;
        case DAMAGE_TYPE::ENERGETIC: values.Add(TYPE::ARMOR_ENERGETIC, amount); break;
        case DAMAGE_TYPE::RANDOM_ARMOR: SpreadHealOverArmours(amount); break;
        case DAMAGE_TYPE::ALL_ARMOR:
        case DAMAGE_TYPE::ALL:
            values.Add(TYPE::ARMOR_PHYSICAL, amount);
            values.Add(TYPE::ARMOR_ENERGETIC, amount);
            if (entry.type == DAMAGE_TYPE::ALL) values.Add(TYPE::HEALTH, amount);
            break;
        case DAMAGE_TYPE::HEALTH: values.Add(TYPE::HEALTH, amount); break;
        default: break;  // health behind an armour, random health and NONE heal nothing
        }
    }
    ClampAndRemove();
}

void HitInfoHeal::AddValue(TYPE type, int value)
{
    values.Add(type, value);
    // ClampAndRemove skips pools absent from `clampedValues`, so a dropped pool has to be entered
    // again here or its new points would be passed over.
    if (!clampedValues.Contains(type)) clampedValues.Set(type, 0);
    ClampAndRemove();
}

void HitInfoHeal::ClampAndRemove()
{
    const Entities::EntityLife* life = TargetLife();
    for (const TYPE type : HitInfoValues::Order) {
        if (!clampedValues.Contains(type)) continue;
        // A pool above its maximum has nothing to gain: [0, 0], never an inverted range.
        const int missing = life ? std::max(life->GetMax(type) - life->Get(type), 0) : 0;
        // Computed from the raw points on every call, so repeated clamping does not compound: raw
        // 5 on a pool at 18 of 20 gives 2, and a negative sum gives 0.
        clampedValues.Set(type, std::clamp(values.Get(type), 0, missing));
    }
    RemoveEmptyPools();
}

} // namespace Cindral::Dungeon::Grids
