#pragma once

#include "ui/hud/HUDElement.h"

namespace Cindral::Dungeon::UI {

// The cognition bar over a unit the player can collect cognition points from: one pip per
// point, the pips past the count switched off. Shown and hidden by switching its object on and
// off; pips are its children, in order.
class HUDTacticalPointBar : public HUDElement {
public:
    void Show(int count);
    void Hide() override;

    int GetCount() const { return count; }

private:
    int count = 0;
};

} // namespace Cindral::Dungeon::UI
