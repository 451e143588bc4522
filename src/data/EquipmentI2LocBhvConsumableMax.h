#pragma once

#include "data/EquipmentBehaviourConsumable.h"
#include "data/EquipmentI2LocBehaviour.h"
#include "data/I2LocNumberText.h"

namespace Cindral::Dungeon::Attacks {

// How many uses a consumable item holds at most.
class EquipmentI2LocBhvConsumableMax : public EquipmentI2LocBehaviour<Data::EquipmentBehaviourConsumable> {
public:
    std::string GetValue() const override
    {
        return behaviour ? Data::I2LocNumberText::Int(behaviour->GetMaxCapacity()) : std::string();
    }
};

} // namespace Cindral::Dungeon::Attacks
