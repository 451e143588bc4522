#pragma once

#include "ui/hud/HUDScreenLabel.h"

namespace Cindral::Dungeon::UI {

// The revive countdown over a fallen unit: the turns left before it stands up again, drawn on
// screen.
// Content field: "txtCountdown" (child path of a label; required).
class HUDReanimate : public HUDScreenLabel {
public:
    HUDReanimate() : HUDScreenLabel("txtCountdown") {}

    void Show(int countdown);
};

} // namespace Cindral::Dungeon::UI
