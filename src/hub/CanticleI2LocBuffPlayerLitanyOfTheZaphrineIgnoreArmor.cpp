/*
 * The number shown is the buff's nbAttack, so the text counts attacks, not armour.
 */
#include "hub/CanticleI2LocBuffPlayerLitanyOfTheZaphrineIgnoreArmor.h"

namespace Cindral::Hub {

std::string CanticleI2LocBuffPlayerLitanyOfTheZaphrineIgnoreArmor::GetValue(const Dungeon::Data::BuffPlayerLitanyOfTheZaphrineIgnoreArmor& buff) const
{
    return NumberText(buff.nbAttack);
}

} // namespace Cindral::Hub
