#pragma once

#include "ui/hud/HUDElement.h"

namespace Cindral::Dungeon::UI {

// The selection mark under a unit: the unit the player acts with, or the targets of an aim. Shown and hidden by switching its object on and off.
class HUDSelectable : public HUDElement {
public:
    void Show();
    void Hide() override;
};

} // namespace Cindral::Dungeon::UI
