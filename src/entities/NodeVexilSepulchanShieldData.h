#pragma once

#include "entities/NodeControllableCollectableData.h"

namespace Cindral::Dungeon::Entities {

// The saved record of the enemy's Sepulchan shield guard: the collectable unit's.
class NodeVexilSepulchanShieldData : public NodeControllableCollectableData {};

} // namespace Cindral::Dungeon::Entities
