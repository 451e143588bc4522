#pragma once

#include "entities/NodeControllableTroopData.h"

namespace Cindral::Dungeon::Entities {

// The saved record of the Halvanni ranger's close-combat troop: a troop's record.
class NodeHalvanniRangerMeleeData : public NodeControllableTroopData {};

} // namespace Cindral::Dungeon::Entities
