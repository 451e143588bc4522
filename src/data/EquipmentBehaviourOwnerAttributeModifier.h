#pragma once

#include "data/EquipmentBehaviourOwnerAttributeModifierData.h"
#include "data/EquipmentBehaviourAttributeList.h"

namespace Cindral::Dungeon::Data {

// Modifiers the item gives its wearer when the wearer is set up.
class EquipmentBehaviourOwnerAttributeModifier : public EquipmentBehaviourAttributeList<EquipmentBehaviourOwnerAttributeModifierData> {
public:
    // "attributes".
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
