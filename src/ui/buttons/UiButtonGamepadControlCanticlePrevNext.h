#pragma once

#include "ui/buttons/UiButtonGamepadControlPrevNext.h"

namespace Cindral::Dungeon::UI {

// The canticle pair: steps whenever its button is interactable, focused or not.
class UiButtonGamepadControlCanticlePrevNext : public UiButtonGamepadControlPrevNext {
public:
    bool IsControlActive() override { return true; }
};

} // namespace Cindral::Dungeon::UI
