#pragma once

#include "entities/NodeControllableTroopData.h"

namespace Cindral::Dungeon::Entities {

// The saved record of the Halvanni ranger troop: a troop's record.
class NodeHalvanniRangerData : public NodeControllableTroopData {};

} // namespace Cindral::Dungeon::Entities
