#pragma once

#include "entities/VexilSentinelThalvern.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeVexilSentinelThalvern.h"

namespace Cindral::Dungeon::Entities {

// The placement component of the enemy's Thalvern sentinel.
class VexilSentinelThalvernDataMb : public EntityDataMb<NodeVexilSentinelThalvern, VexilSentinelThalvern> {};

} // namespace Cindral::Dungeon::Entities
