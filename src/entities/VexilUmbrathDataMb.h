#pragma once

#include "entities/VexilUmbrath.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeVexilUmbrath.h"

namespace Cindral::Dungeon::Entities {

// The placement component of the enemy's Umbrath.
class VexilUmbrathDataMb : public EntityDataMb<NodeVexilUmbrath, VexilUmbrath> {};

} // namespace Cindral::Dungeon::Entities
