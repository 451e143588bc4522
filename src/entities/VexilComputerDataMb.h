#pragma once

#include "entities/VexilComputer.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeVexilComputer.h"

namespace Cindral::Dungeon::Entities {

// The placement component of the enemy computer.
class VexilComputerDataMb : public EntityDataMb<NodeVexilComputer, VexilComputer> {};

} // namespace Cindral::Dungeon::Entities
