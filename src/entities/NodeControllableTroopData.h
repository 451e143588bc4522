#pragma once

#include "entities/NodeControllableHackerData.h"

namespace Cindral::Dungeon::Entities {

// A troop's saved record: the collector's. (Its kinds' rows hold the data-net radius and the
// collection at 0 in the attributes at initialisation.)
class NodeControllableTroopData : public NodeControllableHackerData {};

} // namespace Cindral::Dungeon::Entities
