#pragma once

#include "hub/TroopData.h"

namespace Cindral::Dungeon::Entities {
class MorvaneThrandelDataBase;
class MorvaneThrandel;
}

namespace Cindral::Hub {

// The record of one troop kind kept between missions; it adds no fields to EntityData.
class MorvaneThrandelData : public TroopData<MorvaneThrandelData, Dungeon::Entities::MorvaneThrandelDataBase, Dungeon::Entities::MorvaneThrandel> {};

} // namespace Cindral::Hub
