#pragma once

#include "ui/hud/HUDElement.h"

namespace Cindral::Dungeon::UI {

// The selection mark of a commander's drone, shown with its owner's selection. Shown and hidden by switching its object on and off.
class HUDSelectableOrbdrone : public HUDElement {
public:
    void Show();
    void Hide() override;
};

} // namespace Cindral::Dungeon::UI
