/*
 * Supplies the canticle text's number from the damageAdded of the buff the base class found.
 */
#include "hub/CanticleI2LocBuffPlayerCantOfTheDulvenrowUpdateDamagePhysical.h"

namespace Cindral::Hub {

std::string CanticleI2LocBuffPlayerCantOfTheDulvenrowUpdateDamagePhysical::GetValue(const Dungeon::Data::BuffPlayerCantOfTheDulvenrowUpdateDamagePhysical& buff) const
{
    return NumberText(buff.damageAdded);
}

} // namespace Cindral::Hub
