#pragma once

#include "data/EquipmentBehaviourData.h"

namespace Cindral::Dungeon::Data {

// The record of the icons: nothing changes in play, so it holds nothing.
class EquipmentBehaviourIconData : public EquipmentBehaviourData {};

} // namespace Cindral::Dungeon::Data
