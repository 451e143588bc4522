#pragma once

#include "ui/mission/UIErrorLine.h"

namespace Cindral::Dungeon::UI {

// The error line in the middle of the mission screen (a deployment refused). It always goes by
// itself: a negative duration holds it for no time at all. Hiding it only switches it off. A
// registered mission screen, found through UIManager::GetUI.
class UIErrorMessageMiddle : public UIErrorLine {
public:
    void Hide() override { Deactivate(); }

protected:
    bool HoldsWhenNegative() const override { return false; }
};

} // namespace Cindral::Dungeon::UI
