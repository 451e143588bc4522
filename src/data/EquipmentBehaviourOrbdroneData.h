#pragma once

#include "data/EquipmentBehaviourData.h"

#include <string>

namespace Cindral::Dungeon::Data {

// The unique id of the drone a launcher deployed, as hyphenated text; empty before a battle.
// Here: the stored id; finding the drone node by it comes with the drone work.
class EquipmentBehaviourOrbdroneData : public EquipmentBehaviourData {
public:
    std::string orbdroneGuid;

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
