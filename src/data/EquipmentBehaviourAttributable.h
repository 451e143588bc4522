#pragma once

#include "data/EquipmentBehaviourAttributableData.h"
#include "data/EquipmentBehaviourAttributeList.h"

namespace Cindral::Dungeon::Data {

// The item's own stats, such as its per-turn use limit (`AttributeSkillLimitUseInTurn`).
class EquipmentBehaviourAttributable : public EquipmentBehaviourAttributeList<EquipmentBehaviourAttributableData> {
public:
    // "attributes".
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
