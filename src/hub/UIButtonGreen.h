#pragma once

#include "ui/buttons/UIButton.h"

namespace Cindral::Hub {

// The hub's green button: it keeps the look it shows, one of the five states.
class UIButtonGreen : public Dungeon::UI::UIButton {
public:
    // The look shown last (NORMAL before any).
    STATE Look() const { return look; }

protected:
    void RefreshState(STATE value) override { look = value; }

private:
    STATE look = STATE::NORMAL;
};

} // namespace Cindral::Hub
