#include "ui/buttons/UiButtonGamepadScrollbarCanticle.h"

namespace Cindral::Dungeon::UI {

std::optional<float> UiButtonGamepadScrollbarCanticle::RowValue(int r, int n) const
{
    // One item: there is nowhere to scroll, and no ratio to take.
    if (n < 2) return std::nullopt;
    const float x = static_cast<float>(r) / static_cast<float>(n - 1);
    return oneMinus ? 1.0f - x : x;
}

} // namespace Cindral::Dungeon::UI
