#pragma once

#include "entities/NodeControllableCollectableData.h"

namespace Cindral::Dungeon::Entities {

// The lord Ashbarad's saved record. Here: the collectable unit's; the lord's own fields come with
// the lords work.
class NodeVexilLordAshbaradData : public NodeControllableCollectableData {};

} // namespace Cindral::Dungeon::Entities
