#pragma once

#include "hub/TroopData.h"

namespace Cindral::Dungeon::Entities {
class MorvaneInfiltratorDataBase;
class MorvaneInfiltrator;
}

namespace Cindral::Hub {

// The record of one troop kind kept between missions; it adds no fields to EntityData.
class MorvaneInflitratorData : public TroopData<MorvaneInflitratorData, Dungeon::Entities::MorvaneInfiltratorDataBase, Dungeon::Entities::MorvaneInfiltrator> {};

} // namespace Cindral::Hub
