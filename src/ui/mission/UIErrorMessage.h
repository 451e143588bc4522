#pragma once

#include "ui/mission/UIErrorLine.h"

namespace Cindral::Dungeon::UI {

// The error line at the edge of the mission screen (not enough cognition, no target...). A
// negative duration keeps it until it is hidden. A registered mission screen, found through
// UIManager::GetUI.
class UIErrorMessage : public UIErrorLine {
protected:
    bool HoldsWhenNegative() const override { return true; }
};

} // namespace Cindral::Dungeon::UI
