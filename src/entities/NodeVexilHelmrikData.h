#pragma once

#include "entities/NodeControllableCollectableData.h"

namespace Cindral::Dungeon::Entities {

// The saved record of the enemy's Helmrik: the collectable unit's.
class NodeVexilHelmrikData : public NodeControllableCollectableData {};

} // namespace Cindral::Dungeon::Entities
