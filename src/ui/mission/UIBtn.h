#pragma once

#include "platform/scene/Component.h"
#include "ui/mission/IUIElement.h"

namespace Cindral::Dungeon::UI {

// The base of the mission screens' buttons: shown with its object, clickable through the
// button on the same object.
class UIBtn : public Brasswick::Engine::Component, public IUIElement {
public:
    void Initialize() override {}
    void Hide() override {}

    // Activates the button's object.
    virtual void Show();
    // Whether the button on the same object takes clicks; nothing without one.
    void SetInteractable(bool value);
};

} // namespace Cindral::Dungeon::UI
