/*
 * Reads armorPhysical from the buff and hands it to NumberText for the effect text.
 */
#include "hub/CanticleI2LocBuffPlayerUpdateArmorPhysicalMax.h"

namespace Cindral::Hub {

std::string CanticleI2LocBuffPlayerUpdateArmorPhysicalMax::GetValue(const Dungeon::Data::BuffPlayerUpdateArmorPhysicalMax& buff) const
{
    return NumberText(buff.armorPhysical);
}

} // namespace Cindral::Hub
