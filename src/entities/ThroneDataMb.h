#pragma once

#include "entities/Throne.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeThrone.h"

namespace Cindral::Dungeon::Entities {

// The placement component of a boss lord's throne.
class ThroneDataMb : public EntityDataMb<NodeThrone, Throne> {};

} // namespace Cindral::Dungeon::Entities
