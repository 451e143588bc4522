#pragma once

#include "framework/input/InputContext.h"

namespace Cindral::Dungeon::UI {

// The mission's input while a skill is aimed: the unit context's, less the canticle button,
// with the collectable points, the interactive objects and what the drone can follow.
class InputContextControlSkill final : public Brasswick::Input::InputContext {
protected:
    void SetupInterpreters() override;
};

} // namespace Cindral::Dungeon::UI
