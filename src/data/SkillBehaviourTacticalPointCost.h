#pragma once

#include "data/SkillBehaviour.h"

namespace Cindral::Dungeon::Data {

// What a use costs in cognition points.
class SkillBehaviourTacticalPointCost : public SkillBehaviour {
public:
    int tacticalPointCostMax = 0;

    // `tacticalPointCostMax` plus the owner's weapon-cost attribute (its modifiers filtered by
    // the skill's constraints), truncated toward zero, then never below 0. Without an owner the
    // maximum alone.
    int GetCost() const;

    // "tacticalPointCostMax".
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
