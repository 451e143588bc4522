#pragma once

#include "hub/TroopData.h"

namespace Cindral::Dungeon::Entities {
class HalvanniVanguardMeleeDataBase;
class HalvanniVanguardMelee;
}

namespace Cindral::Hub {

// The record of one troop kind kept between missions; it adds no fields to EntityData.
class HalvanniVanguardMeleeData : public TroopData<HalvanniVanguardMeleeData, Dungeon::Entities::HalvanniVanguardMeleeDataBase, Dungeon::Entities::HalvanniVanguardMelee> {};

} // namespace Cindral::Hub
