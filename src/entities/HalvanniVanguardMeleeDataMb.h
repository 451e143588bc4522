#pragma once

#include "entities/HalvanniVanguardMelee.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeHalvanniVanguardMelee.h"

namespace Cindral::Dungeon::Entities {

// The placement component of the Halvanni vanguard's close-combat troop.
class HalvanniVanguardMeleeDataMb : public EntityDataMb<NodeHalvanniVanguardMelee, HalvanniVanguardMelee> {};

} // namespace Cindral::Dungeon::Entities
