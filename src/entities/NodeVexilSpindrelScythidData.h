#pragma once

#include "entities/NodeControllableCollectableData.h"

namespace Cindral::Dungeon::Entities {

// The saved record of the enemy's Spindrel scythid: the collectable unit's.
class NodeVexilSpindrelScythidData : public NodeControllableCollectableData {};

} // namespace Cindral::Dungeon::Entities
