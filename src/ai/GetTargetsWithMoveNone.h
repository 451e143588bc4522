#pragma once

#include "ai/GetTargetsWithMove.h"

namespace Cindral::Dungeon::AI {

// A plan per enemy the unit can walk up to: the path cut to this turn's reach, the destination
// the cell next to the enemy. The skill is not searched: the plan says whom to approach.
class GetTargetsWithMoveNone : public GetTargetsWithMove {
protected:
    Brasswick::Engine::Routine GetSearchInfos() override;
    void GetTargetActions() override;
};

} // namespace Cindral::Dungeon::AI
