#pragma once

#include "entities/NodeControllableTroopData.h"

namespace Cindral::Dungeon::Entities {

// The servant troop's saved record. Here: a troop's record.
class NodeDrudgeData : public NodeControllableTroopData {};

} // namespace Cindral::Dungeon::Entities
