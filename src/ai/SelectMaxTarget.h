#pragma once

#include "ai/SelectTarget.h"

namespace Cindral::Dungeon::AI {

// The plan with the most destroyable target results, at least one; the first of equals.
class SelectMaxTarget : public SelectTarget {
protected:
    void ChooseTarget() override;
};

} // namespace Cindral::Dungeon::AI
