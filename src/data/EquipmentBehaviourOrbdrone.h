#pragma once

#include "data/EquipmentBehaviourCustom.h"
#include "data/EquipmentBehaviourOrbdroneData.h"

#include <memory>

namespace Cindral::Dungeon::Entities {
class OrbdroneDataBase;
}

namespace Cindral::Dungeon::Data {

// The drone launcher: the drone definition the item deploys at battle launch and the data-net
// radius it grants.
class EquipmentBehaviourOrbdrone : public EquipmentBehaviourCustom<EquipmentBehaviourOrbdroneData> {
public:
    std::shared_ptr<Entities::OrbdroneDataBase> orbdroneData;
    float lumivellRange = 0.0f;

    EquipmentBehaviourOrbdrone();
    ~EquipmentBehaviourOrbdrone() override;

    const std::shared_ptr<Entities::OrbdroneDataBase>& GetOrbdroneData() const { return orbdroneData; }
    float GetLumivellRadius() const { return lumivellRange; }

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
