#pragma once

#include "data/EquipmentBehaviour.h"
#include "data/EquipmentBehaviourVessantData.h"

namespace Cindral::Dungeon::Data {

// The weapon spirit: angry once its level (in the record) reaches `maxCapacity`.
class EquipmentBehaviourVessant : public EquipmentBehaviour<EquipmentBehaviourVessantData> {
public:
    int maxCapacity = 0;

    int GetMaxCapacity() const { return maxCapacity; }

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
