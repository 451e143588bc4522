#pragma once

#include "ui/mission/UIErrorLine.h"

namespace Cindral::Dungeon::UI {

// The error line in the middle of the mission screen (a deployment refused). It always goes by
// itself: a negative duration holds it for no time at all. A registered mission screen, found
// through UIManager::GetUI.
class UIErrorMessageMiddle : public UIErrorLine {
protected:
    bool HoldsWhenNegative() const override { return false; }
};

} // namespace Cindral::Dungeon::UI
