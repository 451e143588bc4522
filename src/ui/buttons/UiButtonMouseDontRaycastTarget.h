#pragma once

#include "ui/buttons/UiButtonDeviceVisibility.h"

namespace Cindral::Dungeon::UI {

// The graphics of its own object (not its children's) take pointer hits only while the pad is in use.
class UiButtonMouseDontRaycastTarget : public UiButtonDeviceVisibility {
public:
    void UpdateState(CONTROLLER_TYPE type) override;
};

} // namespace Cindral::Dungeon::UI
