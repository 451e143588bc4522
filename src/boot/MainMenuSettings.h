#pragma once

#include "boot/MainMenuButton.h"

namespace Cindral::Boot {

// The Settings entry: opens the reduced settings window (quality and volumes).
class MainMenuSettings : public MainMenuButton {
public:
    void OnClick() override;
};

} // namespace Cindral::Boot
