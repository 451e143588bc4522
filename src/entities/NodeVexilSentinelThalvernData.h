#pragma once

#include "entities/NodeControllableCollectableData.h"

namespace Cindral::Dungeon::Entities {

// The saved record of the enemy's Thalvern sentinel: the collectable unit's.
class NodeVexilSentinelThalvernData : public NodeControllableCollectableData {};

} // namespace Cindral::Dungeon::Entities
