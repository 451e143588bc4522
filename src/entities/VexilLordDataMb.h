#pragma once

#include "entities/VexilLord.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeVexilLord.h"

namespace Cindral::Dungeon::Entities {

// The placement component of an enemy lord.
class VexilLordDataMb : public EntityDataMb<NodeVexilLord, VexilLord> {};

} // namespace Cindral::Dungeon::Entities
