#pragma once

#include "framework/input/InputContext.h"
#include "ui/input/InputInterpreterUI.h"

namespace Cindral::Dungeon::UI {

// The mission's input during aiming a skill.
// The menu input; the rest comes with the mission's screens.
class InputContextControlSkill final : public Brasswick::Input::InputContext {
protected:
    void SetupInterpreters() override
    {
        AddInterpreter<InputInterpreterUI>();
    }
};

} // namespace Cindral::Dungeon::UI
