#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <vector>

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Dungeon::UI {

// The exploration event screen. Here only its flag and its choices' focus; the screen comes
// with the mission's screens. Found through UIManager::GetUI.
class UIExploEvent : public Brasswick::Engine::Component {
public:
    // Set while the screen is open: rooms on the map can be neither hovered nor selected.
    static inline bool isDisplayed = false;

    // The focus targets of the dialog's choices, first choice first; filled by the dialog.
    std::vector<Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>> choices;

    // The gamepad focus on the first choice, when the dialog has one.
    void GamepadSelectFirstAction();

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Cindral::Dungeon::UI
