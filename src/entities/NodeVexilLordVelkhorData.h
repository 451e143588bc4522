#pragma once

#include "entities/NodeControllableCollectableData.h"

namespace Cindral::Dungeon::Entities {

// The lord Velkhor's saved record. Here: the collectable unit's.
class NodeVexilLordVelkhorData : public NodeControllableCollectableData {};

} // namespace Cindral::Dungeon::Entities
