#pragma once

#include "ai/SelectTarget.h"

namespace Cindral::Dungeon::AI {

// The target with the least health, then of its plans that move the destination farthest from
// it (from its nearest cell); nothing when none of them moves.
class SelectLowestLifeTargetMaxMoveRange : public SelectTarget {
protected:
    void ChooseTarget() override;
};

} // namespace Cindral::Dungeon::AI
