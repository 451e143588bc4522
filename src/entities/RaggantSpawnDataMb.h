#pragma once

#include "entities/RaggantSpawn.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeRaggantSpawn.h"

namespace Cindral::Dungeon::Entities {

// The placement component of the Raggant spawner.
class RaggantSpawnDataMb : public EntityDataMb<NodeRaggantSpawn, RaggantSpawn> {};

} // namespace Cindral::Dungeon::Entities
