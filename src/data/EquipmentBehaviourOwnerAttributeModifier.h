#pragma once

#include "data/AttributeContainer.h"
#include "data/EquipmentBehaviour.h"
#include "data/EquipmentBehaviourOwnerAttributeModifierData.h"

namespace Cindral::Dungeon::Data {

// Modifiers the item gives its wearer when the wearer is set up.
class EquipmentBehaviourOwnerAttributeModifier : public EquipmentBehaviour<EquipmentBehaviourOwnerAttributeModifierData> {
public:
    AttributeContainer attributes;

    AttributeContainer& GetAttributes() { return attributes; }
    const AttributeContainer& GetAttributes() const { return attributes; }

    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    // The base, then the attribute cache is rebuilt from the copied list.
    void Initialize() override;
};

} // namespace Cindral::Dungeon::Data
