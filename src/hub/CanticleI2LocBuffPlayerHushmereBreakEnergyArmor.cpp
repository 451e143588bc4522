/*
 * Formats the armorBreak of this buff type as the decimal text a canticle line shows.
 */
#include "hub/CanticleI2LocBuffPlayerHushmereBreakEnergyArmor.h"

namespace Cindral::Hub {

std::string CanticleI2LocBuffPlayerHushmereBreakEnergyArmor::GetValue(const Dungeon::Data::BuffPlayerHushmereBreakEnergyArmor& buff) const
{
    return NumberText(buff.armorBreak);
}

} // namespace Cindral::Hub
