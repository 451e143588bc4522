/*
 * Formats what GetAttributeValue() returns for the energetic reduction buff; no other buff is
 * consulted here.
 */
#include "hub/CanticleI2LocBuffPlayerReduceAllDamageTaken.h"

namespace Cindral::Hub {

std::string CanticleI2LocBuffPlayerReduceAllDamageTaken::GetValue(const Dungeon::Data::BuffPlayerReduceDamageEnergeticTaken& buff) const
{
    return NumberText(buff.GetAttributeValue());
}

} // namespace Cindral::Hub
