#pragma once

#include "ui/hud/HUDElement.h"

namespace Cindral::Dungeon::UI {

// The mark over the unit that the enemy melee kind's bleeding buff targets.
class HUDRaggantBleedingTarget : public HUDElement {
public:
    void Show();
    void Hide() override;
};

} // namespace Cindral::Dungeon::UI
