#pragma once

#include "data/EquipmentBehaviour.h"
#include "data/EquipmentBehaviourIconData.h"

#include <string>

namespace Cindral::Dungeon::Data {

// The item's icons (sprite paths): its skills' icon when they have none, and its icon in lists.
class EquipmentBehaviourIcon : public EquipmentBehaviour<EquipmentBehaviourIconData> {
public:
    std::string icon;
    std::string iconBig;

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
