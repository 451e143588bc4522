#pragma once

#include "ai/GetTargetsInRange.h"

namespace Cindral::Dungeon::AI {

// A collectable plan per holder of tactical points the skill reaches from where the unit stands;
// none for a unit that cannot collect.
class GetTargetsCollectableInRangeSkill : public GetTargetsInRange {
protected:
    void GetTargetActions() override;
};

} // namespace Cindral::Dungeon::AI
