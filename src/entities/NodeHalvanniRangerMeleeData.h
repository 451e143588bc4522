#pragma once

#include "entities/NodeControllableData.h"

namespace Cindral::Dungeon::Entities {

// The saved record of the Halvanni ranger's close-combat troop: the unit's.
class NodeHalvanniRangerMeleeData : public NodeControllableData {};

} // namespace Cindral::Dungeon::Entities
