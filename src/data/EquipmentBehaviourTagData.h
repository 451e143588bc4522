#pragma once

#include "data/EquipmentBehaviourData.h"

namespace Cindral::Dungeon::Data {

// The record of the item's tags: nothing changes in play, so it holds nothing.
class EquipmentBehaviourTagData : public EquipmentBehaviourData {};

} // namespace Cindral::Dungeon::Data
