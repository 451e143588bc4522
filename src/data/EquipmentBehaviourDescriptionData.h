#pragma once

#include "data/EquipmentBehaviourData.h"

namespace Cindral::Dungeon::Data {

// The record of the description behaviour: nothing changes in play, so it holds nothing.
class EquipmentBehaviourDescriptionData : public EquipmentBehaviourData {};

} // namespace Cindral::Dungeon::Data
