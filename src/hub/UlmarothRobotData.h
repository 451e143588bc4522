#pragma once

#include "hub/TroopData.h"

namespace Cindral::Dungeon::Entities {
class UlmarothRobotDataBase;
class UlmarothRobot;
}

namespace Cindral::Hub {

// The record of one troop kind kept between missions; it adds no fields to EntityData.
class UlmarothRobotData : public TroopData<UlmarothRobotData, Dungeon::Entities::UlmarothRobotDataBase, Dungeon::Entities::UlmarothRobot> {};

} // namespace Cindral::Hub
