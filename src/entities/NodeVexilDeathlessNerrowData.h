#pragma once

#include "entities/NodeControllableCollectableData.h"

namespace Cindral::Dungeon::Entities {

// The saved record of the enemy's deathless Nerrow: the collectable unit's.
class NodeVexilDeathlessNerrowData : public NodeControllableCollectableData {};

} // namespace Cindral::Dungeon::Entities
