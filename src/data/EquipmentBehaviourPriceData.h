#pragma once

#include "data/EquipmentBehaviourData.h"

namespace Cindral::Dungeon::Data {

// The record of the price: nothing changes in play, so it holds nothing.
class EquipmentBehaviourPriceData : public EquipmentBehaviourData {};

} // namespace Cindral::Dungeon::Data
