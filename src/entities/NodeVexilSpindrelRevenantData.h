#pragma once

#include "entities/NodeControllableCollectableData.h"

namespace Cindral::Dungeon::Entities {

// The saved record of the enemy's Spindrel revenant: the collectable unit's.
class NodeVexilSpindrelRevenantData : public NodeControllableCollectableData {};

} // namespace Cindral::Dungeon::Entities
