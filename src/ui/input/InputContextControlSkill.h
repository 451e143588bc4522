#pragma once

#include "framework/input/InputContext.h"
#include "ui/input/InputInterpreterUI.h"
#include "ui/input/InputInterpreterUIBtnTouch.h"

namespace Cindral::Dungeon::UI {

// The mission's input during aiming a skill: the menu input and the touch buttons; the rest
// comes with the mission's screens.
class InputContextControlSkill final : public Brasswick::Input::InputContext {
protected:
    void SetupInterpreters() override
    {
        AddInterpreter<InputInterpreterUI>();
        AddInterpreter<InputInterpreterUIBtnTouch>();
    }
};

} // namespace Cindral::Dungeon::UI
