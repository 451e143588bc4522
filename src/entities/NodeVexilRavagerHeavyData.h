#pragma once

#include "entities/NodeControllableCollectableData.h"

namespace Cindral::Dungeon::Entities {

// The saved record of the enemy's heavy ravager: the collectable unit's.
class NodeVexilRavagerHeavyData : public NodeControllableCollectableData {};

} // namespace Cindral::Dungeon::Entities
