#pragma once

#include "data/EquipmentBehaviour.h"
#include "data/EquipmentBehaviourBreakableData.h"

namespace Cindral::Dungeon::Data {

// Makes an item breakable; its record says whether it is broken.
class EquipmentBehaviourBreakable : public EquipmentBehaviour<EquipmentBehaviourBreakableData> {
public:
};

} // namespace Cindral::Dungeon::Data
