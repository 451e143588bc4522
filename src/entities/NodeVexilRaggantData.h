#pragma once

#include "entities/NodeControllableCollectableData.h"

namespace Cindral::Dungeon::Entities {

// The Raggant's saved record: the collectable unit's.
class NodeVexilRaggantData : public NodeControllableCollectableData {};

} // namespace Cindral::Dungeon::Entities
