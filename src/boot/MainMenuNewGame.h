#pragma once

#include "boot/MainMenuButton.h"

namespace Cindral::Boot {

// The New game entry: opens the new-game window.
class MainMenuNewGame : public MainMenuButton {
public:
    void OnClick() override;
};

} // namespace Cindral::Boot
