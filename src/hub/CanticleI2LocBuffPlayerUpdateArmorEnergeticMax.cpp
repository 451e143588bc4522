/*
 * Reads armorEnergical from the buff and hands it to NumberText for the effect text.
 */
#include "hub/CanticleI2LocBuffPlayerUpdateArmorEnergeticMax.h"

namespace Cindral::Hub {

std::string CanticleI2LocBuffPlayerUpdateArmorEnergeticMax::GetValue(const Dungeon::Data::BuffPlayerUpdateArmorEnergeticMax& buff) const
{
    return NumberText(buff.armorEnergical);
}

} // namespace Cindral::Hub
