#pragma once

#include "ai/SelectTarget.h"

namespace Cindral::Dungeon::AI {

// The farthest target, then of its plans the destination nearest the unit; the target's plan
// itself when none of them moves.
class SelectFurthestTargetAndClosestMove : public SelectTarget {
protected:
    void ChooseTarget() override;
};

} // namespace Cindral::Dungeon::AI
