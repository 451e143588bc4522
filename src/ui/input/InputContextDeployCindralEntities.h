#pragma once

#include "framework/input/InputContext.h"

namespace Cindral::Dungeon::UI {

// The mission's input during the battle deployment.
class InputContextDeployCindralEntities final : public Brasswick::Input::InputContext {
protected:
    void SetupInterpreters() override;
};

} // namespace Cindral::Dungeon::UI
