#pragma once

#include "framework/input/InputContext.h"

namespace Cindral::Dungeon::UI {

// The mission's input during an exploration event dialog.
// Its interpreters come with the mission's screens.
class InputContextExploEvent final : public Brasswick::Input::InputContext {
protected:
    void SetupInterpreters() override {}
};

} // namespace Cindral::Dungeon::UI
