#pragma once

#include "boot/MainMenuButton.h"

namespace Cindral::Boot {

// The Soundtrack entry: opens the soundtrack window.
class MainMenuSoundtrack : public MainMenuButton {
public:
    void OnClick() override;
};

} // namespace Cindral::Boot
