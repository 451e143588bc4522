#pragma once

#include "entities/NodeControllableCollectableData.h"

namespace Cindral::Dungeon::Entities {

// The lord Sethnar's saved record. Here: the collectable unit's; the lord's own fields come with
// the lords work.
class NodeVexilLordSethnarData : public NodeControllableCollectableData {};

} // namespace Cindral::Dungeon::Entities
