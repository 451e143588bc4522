#pragma once

#include "framework/input/InputContext.h"

namespace Cindral::Dungeon::UI {

// The mission's input during the exploration map while the player chooses a room.
class InputContextExploIdle final : public Brasswick::Input::InputContext {
protected:
    void SetupInterpreters() override;
};

} // namespace Cindral::Dungeon::UI
