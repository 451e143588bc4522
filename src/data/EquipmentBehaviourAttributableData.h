#pragma once

#include "data/EquipmentBehaviourData.h"

namespace Cindral::Dungeon::Data {

// The record of the item's own stats: nothing changes in play, so it holds nothing.
class EquipmentBehaviourAttributableData : public EquipmentBehaviourData {};

} // namespace Cindral::Dungeon::Data
