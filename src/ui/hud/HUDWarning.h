#pragma once

#include "ui/hud/HUDElement.h"

namespace Cindral::Dungeon::UI {

// The warning mark over a unit (a threat the player should see coming). Shown and hidden by switching its object on and off.
class HUDWarning : public HUDElement {
public:
    void Show();
    void Hide() override;
};

} // namespace Cindral::Dungeon::UI
