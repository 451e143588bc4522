/*
 * Takes its number from the buff's GetNbDamage() rather than from a field, then formats it.
 */
#include "hub/CanticleI2LocBuffPlayerLumivellDamageIncrease.h"

namespace Cindral::Hub {

std::string CanticleI2LocBuffPlayerLumivellDamageIncrease::GetValue(const Dungeon::Data::BuffPlayerLumivellDamageIncrease& buff) const
{
    return NumberText(buff.GetNbDamage());
}

} // namespace Cindral::Hub
