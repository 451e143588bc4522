#pragma once

#include "hub/TroopData.h"

namespace Cindral::Dungeon::Entities {
class HalvanniRangerDataBase;
class HalvanniRanger;
}

namespace Cindral::Hub {

// The record of one troop kind kept between missions; it adds no fields to EntityData.
class HalvanniRangerData : public TroopData<HalvanniRangerData, Dungeon::Entities::HalvanniRangerDataBase, Dungeon::Entities::HalvanniRanger> {};

} // namespace Cindral::Hub
