/*
 * Supplies the incantation's damageAdded as decimal text, with no plus sign or unit put around it.
 */
#include "hub/CanticleI2LocBuffPlayerIncantationOfTheBrathmoorUpdateDamage.h"

namespace Cindral::Hub {

std::string CanticleI2LocBuffPlayerIncantationOfTheBrathmoorUpdateDamage::GetValue(const Dungeon::Data::BuffPlayerIncantationOfTheBrathmoorUpdateDamage& buff) const
{
    return NumberText(buff.damageAdded);
}

} // namespace Cindral::Hub
