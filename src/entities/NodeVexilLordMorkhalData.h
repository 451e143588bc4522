#pragma once

#include "entities/NodeControllableCollectableData.h"

namespace Cindral::Dungeon::Entities {

// The lord Morkhal's saved record. Here: the collectable unit's.
class NodeVexilLordMorkhalData : public NodeControllableCollectableData {};

} // namespace Cindral::Dungeon::Entities
