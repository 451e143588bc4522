#pragma once

#include "ai/GetTargetsWithMove.h"

namespace Cindral::Dungeon::AI {

// The cone weapon's plan after a move: over every cell the unit can reach this turn and the 20
// directions from each, the cone that catches the most enemies and no ally (the earlier cell,
// then the lower direction, on ties), with the move to that cell. The melee lock is not waived
// here: a unit that moves first chooses where it stands.
class GetTargetsInRangeWithMoveSkillCone : public GetTargetsWithMove {
protected:
    Brasswick::Engine::Routine GetSearchInfos() override;
    void GetTargetActions() override;
};

} // namespace Cindral::Dungeon::AI
