/*
 * The movement bonus shown comes from the buff's GetAttributeValue(), written as decimal text.
 */
#include "hub/CanticleI2LocBuffPlayerUpdateMovement.h"

namespace Cindral::Hub {

std::string CanticleI2LocBuffPlayerUpdateMovement::GetValue(const Dungeon::Data::BuffPlayerUpdateMovement& buff) const
{
    return NumberText(buff.GetAttributeValue());
}

} // namespace Cindral::Hub
