#pragma once

#include "entities/NodeControllableCollectableData.h"

namespace Cindral::Dungeon::Entities {

// The saved record of the enemy's ravager: the collectable unit's.
class NodeVexilRavagerData : public NodeControllableCollectableData {};

} // namespace Cindral::Dungeon::Entities
