#pragma once

#include "entities/VexilDeathlessNerrow.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeVexilDeathlessNerrow.h"

namespace Cindral::Dungeon::Entities {

// The placement component of the enemy's deathless Nerrow.
class VexilDeathlessNerrowDataMb : public EntityDataMb<NodeVexilDeathlessNerrow, VexilDeathlessNerrow> {};

} // namespace Cindral::Dungeon::Entities
