/*
 * Turns the damageAdded of the buff the base class found into the text shown for the canticle.
 */
#include "hub/CanticleI2LocBuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergetic.h"

namespace Cindral::Hub {

std::string CanticleI2LocBuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergetic::GetValue(const Dungeon::Data::BuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergetic& buff) const
{
    return NumberText(buff.damageAdded);
}

} // namespace Cindral::Hub
