#pragma once

#include "entities/NodeControllableData.h"

namespace Cindral::Dungeon::Entities {

// The saved record of the Ulmaroth robot troop: the unit's.
class NodeUlmarothRobotData : public NodeControllableData {};

} // namespace Cindral::Dungeon::Entities
