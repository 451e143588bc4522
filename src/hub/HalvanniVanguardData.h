#pragma once

#include "hub/TroopData.h"

namespace Cindral::Dungeon::Entities {
class HalvanniVanguardDataBase;
class HalvanniVanguard;
}

namespace Cindral::Hub {

// The record of one troop kind kept between missions; it adds no fields to EntityData.
class HalvanniVanguardData : public TroopData<HalvanniVanguardData, Dungeon::Entities::HalvanniVanguardDataBase, Dungeon::Entities::HalvanniVanguard> {};

} // namespace Cindral::Hub
