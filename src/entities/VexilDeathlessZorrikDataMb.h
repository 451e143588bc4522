#pragma once

#include "entities/VexilDeathlessZorrik.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeVexilDeathlessZorrik.h"

namespace Cindral::Dungeon::Entities {

// The placement component of the enemy's deathless Zorrik.
class VexilDeathlessZorrikDataMb : public EntityDataMb<NodeVexilDeathlessZorrik, VexilDeathlessZorrik> {};

} // namespace Cindral::Dungeon::Entities
