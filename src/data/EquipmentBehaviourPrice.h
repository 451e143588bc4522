#pragma once

#include "data/EquipmentBehaviour.h"
#include "data/EquipmentBehaviourPriceData.h"

namespace Cindral::Dungeon::Data {

// The shop price of an item (authored; the values are fixed).
class EquipmentBehaviourPrice : public EquipmentBehaviour<EquipmentBehaviourPriceData> {
public:
    int GetPriceBuy() const { return 10; }
    int GetPriceSell() const { return 5; }
};

} // namespace Cindral::Dungeon::Data
