#pragma once

#include "framework/input/InputConfig.h"

namespace Cindral::Dungeon::UI {

// The mission's input configuration: every context a mission can put into a slot, and the
// always-on InputContextAll.
class InputConfigCindral : public Brasswick::Input::InputConfig {
public:
    InputConfigCindral();

protected:
    void SetupContexts() override;
    Brasswick::Input::InputClass SetupContextAll() override;
};

} // namespace Cindral::Dungeon::UI
