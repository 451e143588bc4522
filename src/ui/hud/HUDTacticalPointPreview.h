#pragma once

#include "ui/hud/HUDScreenLabel.h"

namespace Cindral::Dungeon::UI {

// The tactical points a unit would gain, previewed over it: "+ " and the number, drawn on
// screen until hidden. Content field: "text" (child path of a label; required).
class HUDTacticalPointPreview : public HUDScreenLabel {
public:
    HUDTacticalPointPreview() : HUDScreenLabel("text") {}

    void Show(int number);
};

} // namespace Cindral::Dungeon::UI
