#pragma once

#include "platform/scene/Component.h"
#include "ui/mission/IUIElement.h"

namespace Cindral::Dungeon::UI {

// The warning background shown while a weapon spirit acts up: its warning sound plays, once,
// each time it shows.
class UIBgVessant : public Brasswick::Engine::Component, public IUIElement {
public:
    static constexpr const char* SOUND_WARNING = "event:/UI/UI_FIGHT/M_UI_fight_Vessant_Avertissement";

    void Initialize() override;
    void Show();
    void Hide() override;
    bool IsShown() const;
};

} // namespace Cindral::Dungeon::UI
