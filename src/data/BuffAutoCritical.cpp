/*
 * Tells whether the effect applies to an item, by asking the item's commander customisation
 * whether it is a weapon.
 */
#include "data/BuffAutoCritical.h"

#include "data/EquipmentBehaviourModelCustomizeForgewright.h"
#include "data/IEquipment.h"

namespace Cindral::Dungeon::Data {

bool BuffAutoCritical::ShouldApply(const IEquipment* equipment) const
{
    if (!equipment) return false;
    const auto customize = equipment->Get<EquipmentBehaviourModelCustomizeForgewright>();
    return customize && customize->IsWeapon();
}

} // namespace Cindral::Dungeon::Data
