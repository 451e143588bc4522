#pragma once

#include "data/SkillBehaviour.h"
#include "platform/util/Color.h"

namespace Cindral::Dungeon::Data {

// Present on a skill shown on the main skill bar.
class SkillBehaviourMainBar : public SkillBehaviour {
public:
    // Stored with the content; no rule reads it.
    bool isDefaultEquipmentSkill = false;

    // cognitionNoCost for an action skill, freeActionUse for another; cognitionCost whenever the
    // skill costs 1 or more.
    Brasswick::Engine::Color GetUseColor() const;

    // "isDefaultEquipmentSkill".
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
