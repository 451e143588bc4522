#pragma once

#include "data/EquipmentBehaviourData.h"

namespace Cindral::Dungeon::Data {

// Whether a breakable item is broken: whole when the item is initialised, kept when loaded.
class EquipmentBehaviourBreakableData : public EquipmentBehaviourData {
public:
    bool isBroken = false;

    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    void Initialize() override { isBroken = false; }
};

} // namespace Cindral::Dungeon::Data
