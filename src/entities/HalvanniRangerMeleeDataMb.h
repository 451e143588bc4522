#pragma once

#include "entities/HalvanniRangerMelee.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeHalvanniRangerMelee.h"

namespace Cindral::Dungeon::Entities {

// The placement component of the Halvanni ranger's close-combat troop.
class HalvanniRangerMeleeDataMb : public EntityDataMb<NodeHalvanniRangerMelee, HalvanniRangerMelee> {};

} // namespace Cindral::Dungeon::Entities
