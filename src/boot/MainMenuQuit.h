#pragma once

#include "boot/MainMenuButton.h"

namespace Cindral::Boot {

// The Quit entry: ends the application.
class MainMenuQuit : public MainMenuButton {
public:
    void OnClick() override;
};

} // namespace Cindral::Boot
