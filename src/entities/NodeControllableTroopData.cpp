/*
 * Initialises a troop's record as a collector's first, then calls ZeroDataNetAndCollection on it.
 */
#include "entities/NodeControllableTroopData.h"

namespace Cindral::Dungeon::Entities {

void NodeControllableTroopData::InitializeKind(NodeControllable* unit)
{
    NodeControllableHackerData::InitializeKind(unit);
    ZeroDataNetAndCollection();
}

} // namespace Cindral::Dungeon::Entities
