/*
 * Maps a row's first index to a bar value that falls from the top row down.
 */
#include "ui/buttons/UiButtonGamepadScrollbarLogs.h"

namespace Cindral::Dungeon::UI {

std::optional<float> UiButtonGamepadScrollbarLogs::RowValue(int r, int n) const
{
    // Tested first, so a single item never reaches the division by n - 1.
    if (r == 0) return 1.0f;
    if (r == n - 1) return 0.0f;
    return 1.0f - static_cast<float>(r) / static_cast<float>(n - 1);
}

} // namespace Cindral::Dungeon::UI
