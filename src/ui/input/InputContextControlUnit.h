#pragma once

#include "framework/input/InputContext.h"
#include "ui/input/InputInterpreterGamepad.h"
#include "ui/input/InputInterpreterGamepadCamera.h"
#include "ui/input/InputInterpreterGridNode.h"
#include "ui/input/InputInterpreterHUDNodeVexilPropsScan.h"
#include "ui/input/InputInterpreterToogleLumivell.h"
#include "ui/input/InputInterpreterUI.h"
#include "ui/input/InputInterpreterUIBtnTouch.h"
#include "ui/input/InputInterpreterUICanticle.h"
#include "ui/input/InputInterpreterUINodeControllableAction.h"

namespace Cindral::Dungeon::UI {

// The mission's input during a unit's turn in battle.
// The overlay key, the menu input, the action bar, the gamepad buttons, the prayer-power
// button, and the move's grid, touch-button, prop-scan and gamepad-cursor input; the rest comes
// with the mission's screens.
class InputContextControlUnit final : public Brasswick::Input::InputContext {
protected:
    void SetupInterpreters() override
    {
        AddInterpreter<InputInterpreterToogleLumivell>();
        AddInterpreter<InputInterpreterUI>();
        AddInterpreter<InputInterpreterUINodeControllableAction>();
        AddInterpreter<InputInterpreterGamepad>();
        AddInterpreter<InputInterpreterUICanticle>();
        AddInterpreter<InputInterpreterGridNode>();
        AddInterpreter<InputInterpreterUIBtnTouch>();
        AddInterpreter<InputInterpreterHUDNodeVexilPropsScan>();
        AddInterpreter<InputInterpreterGamepadCamera>();
    }
};

} // namespace Cindral::Dungeon::UI
