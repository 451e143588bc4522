#pragma once

#include "data/EquipmentBehaviourData.h"

namespace Cindral::Dungeon::Data {

// The record of the wearer's modifiers: nothing changes in play, so it holds nothing.
class EquipmentBehaviourOwnerAttributeModifierData : public EquipmentBehaviourData {};

} // namespace Cindral::Dungeon::Data
