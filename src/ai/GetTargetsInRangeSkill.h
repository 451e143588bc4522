#pragma once

#include "ai/GetTargetsInRange.h"

namespace Cindral::Dungeon::AI {

// A plan per target the skill reaches from where the unit stands. With `ignoreMelee` a unit
// held in melee still finds the targets out of it.
class GetTargetsInRangeSkill : public GetTargetsInRange {
public:
    void LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields) override;

    bool ignoreMelee = false;

protected:
    void GetTargetActions() override;
};

} // namespace Cindral::Dungeon::AI
