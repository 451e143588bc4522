#pragma once

#include "data/EquipmentBehaviour.h"
#include "data/EquipmentBehaviourConsumableData.h"

namespace Cindral::Dungeon::Data {

// A stock of consumables, full at `maxCapacity`; its record holds what is left.
class EquipmentBehaviourConsumable : public EquipmentBehaviour<EquipmentBehaviourConsumableData> {
public:
    int maxCapacity = 0;

    int GetMaxCapacity() const { return maxCapacity; }

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
