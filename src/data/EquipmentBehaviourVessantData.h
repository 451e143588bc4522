#pragma once

#include "data/EquipmentBehaviourData.h"

namespace Cindral::Dungeon::Data {

// The weapon spirit's level: 0 when the item is initialised, kept when it is loaded.
class EquipmentBehaviourVessantData : public EquipmentBehaviourData {
public:
    int spiritLevel = 0;

    // The spirit's maximum; the largest int when the item has no spirit (it was removed), so a
    // record left behind is never angry.
    int GetMaxCapacity() const;
    // The level equals the maximum (equality: a level past it is not angry).
    bool IsAngry() const { return spiritLevel == GetMaxCapacity(); }

    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    void Initialize() override { spiritLevel = 0; }
};

} // namespace Cindral::Dungeon::Data
