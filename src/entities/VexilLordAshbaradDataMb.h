#pragma once

#include "entities/VexilLordAshbarad.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeVexilLordAshbarad.h"

namespace Cindral::Dungeon::Entities {

// The placement component of the enemy lord Ashbarad.
class VexilLordAshbaradDataMb : public EntityDataMb<NodeVexilLordAshbarad, VexilLordAshbarad> {};

} // namespace Cindral::Dungeon::Entities
