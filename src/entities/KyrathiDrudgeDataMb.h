#pragma once

#include "entities/KyrathiDrudge.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeKyrathiDrudge.h"

namespace Cindral::Dungeon::Entities {

// The placement component of the rival sect's servant.
class KyrathiDrudgeDataMb : public EntityDataMb<NodeKyrathiDrudge, KyrathiDrudge> {};

} // namespace Cindral::Dungeon::Entities
