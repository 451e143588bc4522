#pragma once

#include "entities/NodeControllableCollectableData.h"

namespace Cindral::Dungeon::Entities {

// The saved record of the enemy's deathless Zorrik: the collectable unit's.
class NodeVexilDeathlessZorrikData : public NodeControllableCollectableData {};

} // namespace Cindral::Dungeon::Entities
