#pragma once

#include "data/AttributeContainer.h"
#include "data/EquipmentBehaviour.h"
#include "data/EquipmentBehaviourAttributableData.h"

namespace Cindral::Dungeon::Data {

// The item's own stats, such as its per-turn use limit (`AttributeSkillLimitUseInTurn`).
class EquipmentBehaviourAttributable : public EquipmentBehaviour<EquipmentBehaviourAttributableData> {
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
