#pragma once

#include "framework/Triggers/IPreparable.h"
#include "ui/hud/HUDElement.h"

namespace Cindral::Dungeon::UI {

// The selection mark of a commander's drone, shown with its owner's selection. Shown and hidden by switching its object on and off.
class HUDSelectableOrbdrone : public HUDElement, public Brasswick::Triggers::IPreparable {
public:
    // Nothing to prepare: the mark is made whole by its template.
    void Prepare() override {}
    void Show();
    void Hide() override;
};

} // namespace Cindral::Dungeon::UI
