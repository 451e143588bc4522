#pragma once

#include "framework/input/InputContext.h"
#include "ui/input/InputInterpreterUIBtnTouch.h"

namespace Cindral::Dungeon::UI {

// The mission's input during aiming a skill.
// Its other interpreters come with the mission's screens.
class InputContextControlSkill final : public Brasswick::Input::InputContext {
protected:
    void SetupInterpreters() override { AddInterpreter<InputInterpreterUIBtnTouch>(); }
};

} // namespace Cindral::Dungeon::UI
