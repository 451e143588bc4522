#pragma once

#include "entities/NodeControllableCollectableData.h"

namespace Cindral::Dungeon::Entities {

// An enemy lord's saved record: the collectable unit's.
class NodeVexilLordData : public NodeControllableCollectableData {};

} // namespace Cindral::Dungeon::Entities
