#pragma once

#include "hub/TroopData.h"

namespace Cindral::Dungeon::Entities {
class BrulgothDataBase;
class Brulgoth;
}

namespace Cindral::Hub {

// The record of one troop kind kept between missions; it adds no fields to EntityData.
class BrulgothData : public TroopData<BrulgothData, Dungeon::Entities::BrulgothDataBase, Dungeon::Entities::Brulgoth> {};

} // namespace Cindral::Hub
