#pragma once

#include "data/EquipmentBehaviourData.h"

namespace Cindral::Dungeon::Data {

// The stock of a consumable: full when the item is initialised, kept when it is loaded.
class EquipmentBehaviourConsumableData : public EquipmentBehaviourData {
public:
    int itemsInStock = 0;

    // The full stock of the item's consumable behaviour; 0 without one.
    int GetConsumableMaxCapacity() const;

    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    void Initialize() override { itemsInStock = GetConsumableMaxCapacity(); }
};

} // namespace Cindral::Dungeon::Data
