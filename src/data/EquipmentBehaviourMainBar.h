#pragma once

#include "data/EquipmentBehaviour.h"
#include "data/EquipmentBehaviourMainBarData.h"

namespace Cindral::Dungeon::Data {

// Whether the item shows in the skill bar (authored; no rule reads it).
class EquipmentBehaviourMainBar : public EquipmentBehaviour<EquipmentBehaviourMainBarData> {
public:
    bool displayInSkillBar = false;

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
