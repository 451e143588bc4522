#pragma once

#include "framework/input/InputContext.h"
#include "ui/input/InputInterpreterGamepad.h"
#include "ui/input/InputInterpreterINodeControllable.h"
#include "ui/input/InputInterpreterINodeDestroyable.h"
#include "ui/input/InputInterpreterUI.h"
#include "ui/input/InputInterpreterUIBtnTouch.h"
#include "ui/input/InputInterpreterUINodeControllableAction.h"

namespace Cindral::Dungeon::UI {

// The mission's input during aiming a skill: the menu input, the touch buttons, the action
// bar, the gamepad buttons, the pick of a unit to strike and of a unit to act on; the rest comes with the mission's
// screens.
class InputContextControlSkill final : public Brasswick::Input::InputContext {
protected:
    void SetupInterpreters() override
    {
        AddInterpreter<InputInterpreterUI>();
        AddInterpreter<InputInterpreterUIBtnTouch>();
        AddInterpreter<InputInterpreterUINodeControllableAction>();
        AddInterpreter<InputInterpreterGamepad>();
        AddInterpreter<InputInterpreterINodeDestroyable>();
        AddInterpreter<InputInterpreterINodeControllable>();
    }
};

} // namespace Cindral::Dungeon::UI
