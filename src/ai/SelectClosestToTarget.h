#pragma once

#include "ai/SelectTarget.h"

namespace Cindral::Dungeon::AI {

// Given a plan chosen earlier in the tree: of the plans on that plan's target, the one whose
// destination is nearest the unit's centre; the later of equals.
class SelectClosestToTarget : public SelectTarget {
protected:
    void ChooseTarget() override;
};

} // namespace Cindral::Dungeon::AI
