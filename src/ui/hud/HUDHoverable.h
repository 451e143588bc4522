#pragma once

#include "framework/Triggers/IPreparable.h"
#include "ui/hud/HUDElement.h"

namespace Cindral::Dungeon::UI {

// The hover mark under a unit the pointer rests on. Shown and hidden by switching its object on
// and off; showing it plays the rollover sound.
class HUDHoverable : public HUDElement, public Brasswick::Triggers::IPreparable {
public:
    // Nothing to prepare: the mark is made whole by its template.
    void Prepare() override {}
    static constexpr const char* SOUND_ROLLOVER = "event:/UI/M_UI_sfx_rollover_sur_personnages";

    void Hover();
    void UnHover();
    void Hide() override { UnHover(); }
};

} // namespace Cindral::Dungeon::UI
