#pragma once

#include "entities/Drudge.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeDrudge.h"

namespace Cindral::Dungeon::Entities {

// The placement component of Drudge.
class DrudgeDataMb : public EntityDataMb<NodeDrudge, Drudge> {};

} // namespace Cindral::Dungeon::Entities
