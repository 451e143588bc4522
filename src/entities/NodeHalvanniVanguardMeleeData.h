#pragma once

#include "entities/NodeControllableData.h"

namespace Cindral::Dungeon::Entities {

// The saved record of the Halvanni vanguard's close-combat troop: the unit's.
class NodeHalvanniVanguardMeleeData : public NodeControllableData {};

} // namespace Cindral::Dungeon::Entities
