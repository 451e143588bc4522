#pragma once

#include "entities/HalvanniRanger.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeHalvanniRanger.h"

namespace Cindral::Dungeon::Entities {

// The placement component of the Halvanni ranger troop.
class HalvanniRangerDataMb : public EntityDataMb<NodeHalvanniRanger, HalvanniRanger> {};

} // namespace Cindral::Dungeon::Entities
