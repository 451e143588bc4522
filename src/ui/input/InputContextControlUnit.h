#pragma once

#include "framework/input/InputContext.h"

namespace Cindral::Dungeon::UI {

// The mission's input during a unit's turn in battle.
// Its interpreters come with the mission's screens.
class InputContextControlUnit final : public Brasswick::Input::InputContext {
protected:
    void SetupInterpreters() override {}
};

} // namespace Cindral::Dungeon::UI
