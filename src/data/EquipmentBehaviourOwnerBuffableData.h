#pragma once

#include "data/EquipmentBehaviourData.h"

namespace Cindral::Dungeon::Data {

// The record of the wearer's buffs: nothing changes in play, so it holds nothing.
class EquipmentBehaviourOwnerBuffableData : public EquipmentBehaviourData {};

} // namespace Cindral::Dungeon::Data
