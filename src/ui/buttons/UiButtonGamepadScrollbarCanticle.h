#pragma once

#include "ui/buttons/UiButtonGamepadScrollbarGrid.h"

namespace Cindral::Dungeon::UI {

// The canticle grid: the bar at r / (n - 1), or 1 minus that. A grid of one item leaves it.
class UiButtonGamepadScrollbarCanticle : public UiButtonGamepadScrollbarGrid {
protected:
    std::optional<float> RowValue(int r, int n) const override;
};

} // namespace Cindral::Dungeon::UI
