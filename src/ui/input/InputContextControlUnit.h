#pragma once

#include "framework/input/InputContext.h"

namespace Cindral::Dungeon::UI {

// The mission's input during a player unit's turn in battle: the screen, the units and the
// grid, the world marks, the camera buttons, the overlay view and the gamepad.
class InputContextControlUnit final : public Brasswick::Input::InputContext {
protected:
    void SetupInterpreters() override;
};

} // namespace Cindral::Dungeon::UI
