#pragma once

#include "ai/SelectTarget.h"

namespace Cindral::Dungeon::AI {

// The nearest target, then of its plans the destination farthest from it (from its nearest
// cell); the target's plan itself when none of them moves.
class SelectClosestTargetMaxMoveRange : public SelectTarget {
protected:
    void ChooseTarget() override;
};

} // namespace Cindral::Dungeon::AI
