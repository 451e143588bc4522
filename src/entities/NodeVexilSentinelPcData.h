#pragma once

#include "entities/NodeControllableCollectableData.h"

namespace Cindral::Dungeon::Entities {

// The saved record of the enemy's sentinel console guard: the collectable unit's.
class NodeVexilSentinelPcData : public NodeControllableCollectableData {};

} // namespace Cindral::Dungeon::Entities
