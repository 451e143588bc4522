#pragma once

#include "entities/NodeControllableData.h"

namespace Cindral::Dungeon::Entities {

// The saved record of the Halvanni ranger troop: the unit's.
class NodeHalvanniRangerData : public NodeControllableData {};

} // namespace Cindral::Dungeon::Entities
