#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "ui/mission/IUIElement.h"

#include <vector>

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Dungeon::UI {

// The exploration event screen. Here only its flag and its choices' focus; the screen comes
// with the mission's screens. A registered mission screen, found through UIManager::GetUI.
class UIExploEvent : public Brasswick::Engine::Component, public IUIElement {
public:
    // Set while the screen is open: rooms on the map can be neither hovered nor selected.
    static inline bool isDisplayed = false;

    // The focus targets of the dialog's choices, first choice first; filled by the dialog.
    std::vector<Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>> choices;

    // The gamepad focus on the first choice, when the dialog has one.
    void GamepadSelectFirstAction();

    // The dialog itself comes with the exploration screens: nothing to set up or hide yet.
    void Initialize() override {}
    void Hide() override {}
};

} // namespace Cindral::Dungeon::UI
