#pragma once

#include "entities/NodeControllableCollectableData.h"

namespace Cindral::Dungeon::Entities {

// The saved record of the enemy's Sorveth sniper: the collectable unit's.
class NodeVexilSorvethData : public NodeControllableCollectableData {};

} // namespace Cindral::Dungeon::Entities
