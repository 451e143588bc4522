#pragma once

#include "ai/SelectTarget.h"

namespace Cindral::Dungeon::AI {

// Given a plan chosen earlier in the tree: the first plan on that plan's target.
class SelectUnitTarget : public SelectTarget {
protected:
    void ChooseTarget() override;
};

} // namespace Cindral::Dungeon::AI
