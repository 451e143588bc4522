#pragma once

#include "boot/MainMenuButton.h"

namespace Cindral::Boot {

// The Artbook entry: opens the artbook window.
class MainMenuArtbook : public MainMenuButton {
public:
    void OnClick() override;
};

} // namespace Cindral::Boot
