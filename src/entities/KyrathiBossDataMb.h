#pragma once

#include "entities/KyrathiBoss.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeKyrathiBoss.h"

namespace Cindral::Dungeon::Entities {

// The placement component of the rival sect's boss.
class KyrathiBossDataMb : public EntityDataMb<NodeKyrathiBoss, KyrathiBoss> {};

} // namespace Cindral::Dungeon::Entities
