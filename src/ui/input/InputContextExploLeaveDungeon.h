#pragma once

#include "framework/input/InputContext.h"

namespace Cindral::Dungeon::UI {

// The mission's input during the choice to leave the dungeon.
class InputContextExploLeaveDungeon final : public Brasswick::Input::InputContext {
protected:
    void SetupInterpreters() override;
};

} // namespace Cindral::Dungeon::UI
