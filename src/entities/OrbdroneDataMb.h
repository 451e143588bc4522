#pragma once

#include "entities/Orbdrone.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeOrbdrone.h"

namespace Cindral::Dungeon::Entities {

// The placement component of the commanders' drone.
class OrbdroneDataMb : public EntityDataMb<NodeOrbdrone, Orbdrone> {};

} // namespace Cindral::Dungeon::Entities
