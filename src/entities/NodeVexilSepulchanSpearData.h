#pragma once

#include "entities/NodeControllableCollectableData.h"

namespace Cindral::Dungeon::Entities {

// The saved record of the enemy's Sepulchan spear guard: the collectable unit's.
class NodeVexilSepulchanSpearData : public NodeControllableCollectableData {};

} // namespace Cindral::Dungeon::Entities
