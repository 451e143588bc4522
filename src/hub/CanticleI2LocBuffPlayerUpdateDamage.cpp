/*
 * The damage bonus shown is whatever the buff's GetAttributeValue() returns, written as decimal
 * text.
 */
#include "hub/CanticleI2LocBuffPlayerUpdateDamage.h"

namespace Cindral::Hub {

std::string CanticleI2LocBuffPlayerUpdateDamage::GetValue(const Dungeon::Data::BuffPlayerUpdateDamage& buff) const
{
    return NumberText(buff.GetAttributeValue());
}

} // namespace Cindral::Hub
