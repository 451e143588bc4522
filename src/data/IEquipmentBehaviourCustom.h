#pragma once

#include "data/IEquipmentBehaviour.h"

namespace Cindral::Dungeon::Data {

// Marks the behaviour kinds that may stand in an asset's `customs` list.
class IEquipmentBehaviourCustom : public virtual IEquipmentBehaviour {};

} // namespace Cindral::Dungeon::Data
