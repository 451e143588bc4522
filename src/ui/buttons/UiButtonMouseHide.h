#pragma once

#include "ui/buttons/UiButtonDeviceVisibility.h"

namespace Cindral::Dungeon::UI {

// Its graphics and renderers shown only while the pad is in use (pad glyphs and hints).
class UiButtonMouseHide : public UiButtonDeviceVisibility {
public:
    void UpdateState(CONTROLLER_TYPE type) override;
};

} // namespace Cindral::Dungeon::UI
