#pragma once

#include "entities/NodeControllableTroopData.h"

namespace Cindral::Dungeon::Entities {

// The saved record of the Halvanni vanguard's close-combat troop: a troop's record.
class NodeHalvanniVanguardMeleeData : public NodeControllableTroopData {};

} // namespace Cindral::Dungeon::Entities
