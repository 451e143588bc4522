/*
 * Shows the buff's cognitionPerTurn in the effect text, formatted by the shared NumberText helper.
 */
#include "hub/CanticleI2LocBuffPlayerCognitionPerTurn.h"

namespace Cindral::Hub {

std::string CanticleI2LocBuffPlayerCognitionPerTurn::GetValue(const Dungeon::Data::BuffPlayerCognitionPerTurn& buff) const
{
    return NumberText(buff.cognitionPerTurn);
}

} // namespace Cindral::Hub
