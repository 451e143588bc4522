/*
 * Gives the text for the chant's armour break by passing the buff's armorBreak field to
 * NumberText.
 */
#include "hub/CanticleI2LocBuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmor.h"

namespace Cindral::Hub {

std::string CanticleI2LocBuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmor::GetValue(const Dungeon::Data::BuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmor& buff) const
{
    return NumberText(buff.armorBreak);
}

} // namespace Cindral::Hub
