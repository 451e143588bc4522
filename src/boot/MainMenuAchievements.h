#pragma once

#include "boot/MainMenuButton.h"

namespace Cindral::Boot {

// The Achievements entry: asks the store's service for its achievements window; when it cannot
// show one, an information window says so.
class MainMenuAchievements : public MainMenuButton {
public:
    static constexpr const char* TITLE = "Touch/Touch_Achievement";
    static constexpr const char* FAILED = "Touch/Touch_Achievement_Failed";

    void OnClick() override;
};

} // namespace Cindral::Boot
