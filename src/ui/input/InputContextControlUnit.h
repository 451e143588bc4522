#pragma once

#include "framework/input/InputContext.h"
#include "ui/input/InputInterpreterToogleLumivell.h"
#include "ui/input/InputInterpreterUI.h"

namespace Cindral::Dungeon::UI {

// The mission's input during a unit's turn in battle.
// The overlay key and the menu input; the rest comes with the mission's screens.
class InputContextControlUnit final : public Brasswick::Input::InputContext {
protected:
    void SetupInterpreters() override
    {
        AddInterpreter<InputInterpreterToogleLumivell>();
        AddInterpreter<InputInterpreterUI>();
    }
};

} // namespace Cindral::Dungeon::UI
