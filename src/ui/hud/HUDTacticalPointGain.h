#pragma once

#include "ui/hud/HUDScreenLabel.h"

namespace Cindral::Dungeon::UI {

// The gain of tactical points shown over a unit: "+ " and the number, drawn on screen.
// Content field: "txtGain" (child path of a label; required).
class HUDTacticalPointGain : public HUDScreenLabel {
public:
    HUDTacticalPointGain() : HUDScreenLabel("txtGain") {}

    void Show(int number);
};

} // namespace Cindral::Dungeon::UI
