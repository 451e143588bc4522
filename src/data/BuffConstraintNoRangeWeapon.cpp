/*
 * Turns the inherited CanTarget against ranged parts: the first one found on a commander makes it
 * return false.
 */
#include "data/BuffConstraintNoRangeWeapon.h"

#include "data/EquipmentBehaviourModelCustomizeForgewright.h"

namespace Cindral::Dungeon::Data {

bool BuffConstraintNoRangeWeapon::IsBarred(const EquipmentBehaviourModelCustomizeForgewright& part) const
{
    return part.IsRangeWeapon();
}

} // namespace Cindral::Dungeon::Data
