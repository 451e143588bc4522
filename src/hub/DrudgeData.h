#pragma once

#include "hub/TroopData.h"

namespace Cindral::Dungeon::Entities {
class DrudgeDataBase;
class Drudge;
}

namespace Cindral::Hub {

// The record of one troop kind kept between missions; it adds no fields to EntityData.
class DrudgeData : public TroopData<DrudgeData, Dungeon::Entities::DrudgeDataBase, Dungeon::Entities::Drudge> {};

} // namespace Cindral::Hub
