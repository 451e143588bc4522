#pragma once

#include "hub/TroopData.h"

namespace Cindral::Dungeon::Entities {
class HalvanniRangerMeleeDataBase;
class HalvanniRangerMelee;
}

namespace Cindral::Hub {

// The record of one troop kind kept between missions; it adds no fields to EntityData.
class HalvanniRangerMeleeData : public TroopData<HalvanniRangerMeleeData, Dungeon::Entities::HalvanniRangerMeleeDataBase, Dungeon::Entities::HalvanniRangerMelee> {};

} // namespace Cindral::Hub
