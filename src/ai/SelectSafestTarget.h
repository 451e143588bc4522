#pragma once

#include "ai/SelectTarget.h"

namespace Cindral::Dungeon::AI {

// Given a plan chosen earlier in the tree: the plan whose destination is farthest from the
// enemy units, summed over them; the later of equals.
class SelectSafestTarget : public SelectTarget {
protected:
    void ChooseTarget() override;
};

} // namespace Cindral::Dungeon::AI
