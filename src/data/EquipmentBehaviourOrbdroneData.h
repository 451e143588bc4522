#pragma once

#include "data/EquipmentBehaviourData.h"

#include <string>

namespace Cindral::Dungeon::Entities {
class NodeOrbdrone;
}

namespace Cindral::Dungeon::Data {

// The unique id of the drone a launcher deployed, as hyphenated text; empty before a battle.
class EquipmentBehaviourOrbdroneData : public EquipmentBehaviourData {
public:
    std::string orbdroneGuid;

    // The drone registered under the stored id; null for no id, an id that is not one, or an id
    // no registered drone has.
    Entities::NodeOrbdrone* Orbdrone() const;
    // Stores the drone's unique id (the empty id for a drone without one, or none).
    void Orbdrone(Entities::NodeOrbdrone* drone);

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
