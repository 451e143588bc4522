#pragma once

#include "entities/VexilSentinelPc.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeVexilSentinelPc.h"

namespace Cindral::Dungeon::Entities {

// The placement component of the enemy's sentinel console guard.
class VexilSentinelPcDataMb : public EntityDataMb<NodeVexilSentinelPc, VexilSentinelPc> {};

} // namespace Cindral::Dungeon::Entities
