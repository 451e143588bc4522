#pragma once

#include "ai/SelectTarget.h"

namespace Cindral::Dungeon::AI {

// The plan with the shortest walk to its destination; the later of equals.
class SelectClosestTargetWithMove : public SelectTarget {
protected:
    void ChooseTarget() override;
};

} // namespace Cindral::Dungeon::AI
