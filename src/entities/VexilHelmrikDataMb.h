#pragma once

#include "entities/VexilHelmrik.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeVexilHelmrik.h"

namespace Cindral::Dungeon::Entities {

// The placement component of the enemy's Helmrik.
class VexilHelmrikDataMb : public EntityDataMb<NodeVexilHelmrik, VexilHelmrik> {};

} // namespace Cindral::Dungeon::Entities
