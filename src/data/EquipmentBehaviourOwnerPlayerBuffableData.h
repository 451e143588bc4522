#pragma once

#include "data/EquipmentBehaviourData.h"

namespace Cindral::Dungeon::Data {

// The record of the side buffs of the wearer: nothing changes in play, so it holds nothing.
class EquipmentBehaviourOwnerPlayerBuffableData : public EquipmentBehaviourData {};

} // namespace Cindral::Dungeon::Data
