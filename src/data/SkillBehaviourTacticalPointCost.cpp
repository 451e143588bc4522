/*
 * Works out what a use costs now from the stored maximum and the owner's attribute. The sum is
 * made in double, then truncated and clamped into the int range.
 */
#include "data/SkillBehaviourTacticalPointCost.h"

#include "data/AttributeModifierContainer.h"
#include "data/AttributeWeaponCognitionCost.h"
#include "data/ISkill.h"
#include "data/ISkillable.h"
#include "platform/serialization/Archive.h"

#include <cmath>

namespace Cindral::Dungeon::Data {

int SkillBehaviourTacticalPointCost::GetCost() const
{
    const ISkill* skill = GetSkill();
    ISkillable* owner = skill ? skill->GetSkillable() : nullptr;
    AttributeModifierContainer* attributes = owner ? owner->FindAttributes() : nullptr;
    // `attributes` is non-null only when `skill` is, so the dereference needs no test of its own.
    const float added = attributes ? attributes->GetValue<AttributeWeaponCognitionCost>(&skill->GetConstraints()) : 0.0f;
    // Truncated before the floor: 2 - 2.5 is 0, not -1.
    const double total = std::trunc(static_cast<double>(tacticalPointCostMax) + static_cast<double>(added));
    // Written as a negated test so that NaN also gives 0.
    if (!(total >= 0.0)) return 0;
    // Capped before the cast, because converting an out-of-range double to int is undefined.
    return total >= 2147483647.0 ? 2147483647 : static_cast<int>(total);
}

void SkillBehaviourTacticalPointCost::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("tacticalPointCostMax", tacticalPointCostMax);
}

} // namespace Cindral::Dungeon::Data
