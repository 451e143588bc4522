#pragma once

#include "entities/VexilRaggant.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeVexilRaggant.h"

namespace Cindral::Dungeon::Entities {

// The placement component of VexilRaggant.
class VexilRaggantDataMb : public EntityDataMb<NodeVexilRaggant, VexilRaggant> {};

} // namespace Cindral::Dungeon::Entities
