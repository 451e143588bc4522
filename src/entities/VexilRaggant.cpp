/*
 * Passes the Raggant entity to the node setup it inherits.
 */
#include "entities/VexilRaggant.h"

namespace Cindral::Dungeon::Entities {

void VexilRaggant::SetupData()
{
    SetupNode(this, "VexilRaggant", "NodeVexilRaggant");
}

} // namespace Cindral::Dungeon::Entities
