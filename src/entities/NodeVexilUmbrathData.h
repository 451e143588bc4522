#pragma once

#include "entities/NodeControllableCollectableData.h"

namespace Cindral::Dungeon::Entities {

// The saved record of the enemy's Umbrath: the collectable unit's.
class NodeVexilUmbrathData : public NodeControllableCollectableData {};

} // namespace Cindral::Dungeon::Entities
