#pragma once

#include "ui/buttons/UiButtonGamepadScrollbarGrid.h"

namespace Cindral::Dungeon::UI {

// A grid read from the top: the first row puts the bar at 1, an item alone on the last row at
// 0, any other row at 1 - r / (n - 1). `oneMinus` is not read.
class UiButtonGamepadScrollbarLogs : public UiButtonGamepadScrollbarGrid {
protected:
    std::optional<float> RowValue(int r, int n) const override;
};

} // namespace Cindral::Dungeon::UI
