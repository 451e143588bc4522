#pragma once

#include "boot/MainMenuButton.h"

namespace Cindral::Boot {

// The Credits entry: opens the credits window.
class MainMenuCredits : public MainMenuButton {
public:
    void OnClick() override;
};

} // namespace Cindral::Boot
