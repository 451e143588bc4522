#pragma once

#include "entities/NodeControllableData.h"

namespace Cindral::Dungeon::Entities {

// The servant troop's saved record. Here: the unit record; its data-net radius comes with the
// troops work.
class NodeDrudgeData : public NodeControllableData {};

} // namespace Cindral::Dungeon::Entities
