#pragma once

#include "boot/MainMenuButton.h"

namespace Cindral::Boot {

// The Load entry: opens the load window.
class MainMenuLoad : public MainMenuButton {
public:
    void OnClick() override;
};

} // namespace Cindral::Boot
