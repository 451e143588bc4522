#pragma once

#include "entities/AshbaradPillar.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeAshbaradPillar.h"

namespace Cindral::Dungeon::Entities {

// The placement component of the lord Ashbarad's pillar.
class AshbaradPillarDataMb : public EntityDataMb<NodeAshbaradPillar, AshbaradPillar> {};

} // namespace Cindral::Dungeon::Entities
