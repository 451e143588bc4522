#pragma once

#include "entities/NodeVexilComputer.h"
#include "entities/VexilComputer.h"
#include "entities/VexilSkillOwnerDataMb.h"

namespace Cindral::Dungeon::Entities {

// The placement component of the enemy console.
class VexilComputerDataMb : public VexilSkillOwnerDataMb<NodeVexilComputer, VexilComputer> {};

} // namespace Cindral::Dungeon::Entities
