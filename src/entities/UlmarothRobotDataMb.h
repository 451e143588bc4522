#pragma once

#include "entities/UlmarothRobot.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeUlmarothRobot.h"

namespace Cindral::Dungeon::Entities {

// The placement component of the Ulmaroth robot troop.
class UlmarothRobotDataMb : public EntityDataMb<NodeUlmarothRobot, UlmarothRobot> {};

} // namespace Cindral::Dungeon::Entities
