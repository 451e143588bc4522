#pragma once

#include "ui/buttons/UiButtonDeviceVisibility.h"

namespace Cindral::Dungeon::UI {

// Its graphics and renderers hidden while the player touches the screen, shown otherwise.
class UiButtonMobileHide : public UiButtonDeviceVisibility {
public:
    void UpdateState(CONTROLLER_TYPE type) override;
};

} // namespace Cindral::Dungeon::UI
