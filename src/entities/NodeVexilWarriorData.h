#pragma once

#include "entities/NodeControllableCollectableData.h"

namespace Cindral::Dungeon::Entities {

// The enemy warrior's saved record: the collectable unit's.
class NodeVexilWarriorData : public NodeControllableCollectableData {};

} // namespace Cindral::Dungeon::Entities
