#pragma once

#include "entities/HalvanniVanguard.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeHalvanniVanguard.h"

namespace Cindral::Dungeon::Entities {

// The placement component of the Halvanni vanguard troop.
class HalvanniVanguardDataMb : public EntityDataMb<NodeHalvanniVanguard, HalvanniVanguard> {};

} // namespace Cindral::Dungeon::Entities
