#pragma once

#include "entities/VexilLordVelkhor.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeVexilLordVelkhor.h"

namespace Cindral::Dungeon::Entities {

// The placement component of the enemy lord Velkhor.
class VexilLordVelkhorDataMb : public EntityDataMb<NodeVexilLordVelkhor, VexilLordVelkhor> {};

} // namespace Cindral::Dungeon::Entities
