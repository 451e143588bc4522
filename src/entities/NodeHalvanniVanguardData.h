#pragma once

#include "entities/NodeControllableData.h"

namespace Cindral::Dungeon::Entities {

// The saved record of the Halvanni vanguard troop: the unit's.
class NodeHalvanniVanguardData : public NodeControllableData {};

} // namespace Cindral::Dungeon::Entities
