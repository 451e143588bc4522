#pragma once

#include "ai/GetTargetsWithMove.h"

namespace Cindral::Dungeon::AI {

// A collectable plan per (reachable cell, holder of tactical points the skill reaches from it),
// with the move there; none for a unit that cannot collect.
class GetTargetsCollectableInRangeWithMoveSkill : public GetTargetsWithMove {
protected:
    Brasswick::Engine::Routine GetSearchInfos() override;
    void GetTargetActions() override;
};

} // namespace Cindral::Dungeon::AI
