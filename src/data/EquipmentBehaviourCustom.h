#pragma once

#include "data/EquipmentBehaviour.h"
#include "data/IEquipmentBehaviourCustom.h"

namespace Cindral::Dungeon::Data {

// Base of the behaviour kinds of the custom family (those an asset lists in `customs`).
template <class TData>
class EquipmentBehaviourCustom : public EquipmentBehaviour<TData>, public IEquipmentBehaviourCustom {};

} // namespace Cindral::Dungeon::Data
