#pragma once

#include "entities/NodeControllableTroopData.h"

namespace Cindral::Dungeon::Entities {

// The saved record of the Ulmaroth robot troop: a troop's record.
class NodeUlmarothRobotData : public NodeControllableTroopData {};

} // namespace Cindral::Dungeon::Entities
