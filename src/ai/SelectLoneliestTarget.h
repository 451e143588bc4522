#pragma once

#include "ai/SelectTarget.h"

namespace Cindral::Dungeon::AI {

// The plan whose target stands farthest from the middle of all the plans' targets; the later of
// equals.
class SelectLoneliestTarget : public SelectTarget {
protected:
    void ChooseTarget() override;
};

} // namespace Cindral::Dungeon::AI
