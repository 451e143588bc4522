/*
 * Makes the inherited CanTarget refuse a commander as soon as one customisation part is a melee
 * weapon.
 */
#include "data/BuffConstraintNoMeleeWeapon.h"

#include "data/EquipmentBehaviourModelCustomizeForgewright.h"

namespace Cindral::Dungeon::Data {

bool BuffConstraintNoMeleeWeapon::IsBarred(const EquipmentBehaviourModelCustomizeForgewright& part) const
{
    return part.IsMeleeWeapon();
}

} // namespace Cindral::Dungeon::Data
