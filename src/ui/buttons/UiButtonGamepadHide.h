#pragma once

#include "ui/buttons/UiButtonDeviceVisibility.h"

namespace Cindral::Dungeon::UI {

// Its graphics and renderers hidden while the pad is in use, shown otherwise.
class UiButtonGamepadHide : public UiButtonDeviceVisibility {
public:
    void UpdateState(CONTROLLER_TYPE type) override;
};

} // namespace Cindral::Dungeon::UI
