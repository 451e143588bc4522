/*
 * Resolves the hit within the constructor: pools are added first, each entry is rolled once and
 * distributed into them, then clamping to current points and dropping empty pools come last.
 */
#include "grid/HitInfoFlatDamage.h"

namespace Cindral::Dungeon::Grids {

HitInfoFlatDamage::HitInfoFlatDamage(std::shared_ptr<TargetDestroyableInfo> info)
    : HitInfo(std::move(info), TASK_ATTACK_TYPE::NONE)
{
    if (targetDestroyableInfo) CalculateValues();
}

void HitInfoFlatDamage::CalculateValues()
{
    hitType = DamageConstant::HIT_TYPE::HIT;
    AddPools();
    for (const HitInfoDamage& entry : damages) {
        const int amount = entry.value.GetRandom();
        Distribute(DrawType(entry.type), amount, false);
    }
    ClampToCurrent();
    RemoveEmptyPools();
}

} // namespace Cindral::Dungeon::Grids
