#pragma once

#include "framework/input/InputContext.h"

namespace Cindral::Dungeon::UI {

// The camera's input: pan, rotate and zoom by pad, drag, screen edge and the touch buttons.
class InputContextControlCamera final : public Brasswick::Input::InputContext {
protected:
    void SetupInterpreters() override;
};

} // namespace Cindral::Dungeon::UI
