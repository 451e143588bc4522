#pragma once

#include "entities/NodeControllableTroopData.h"

namespace Cindral::Dungeon::Entities {

// The saved record of the Halvanni vanguard troop: a troop's record.
class NodeHalvanniVanguardData : public NodeControllableTroopData {};

} // namespace Cindral::Dungeon::Entities
