#pragma once

#include "hub/IClickableSlot.h"
#include "hub/ISelectableSlot.h"
#include "platform/scene/Component.h"

namespace Brasswick::Engine {
class Button;
}

namespace Cindral::Hub {
class UIButtonGreen;
}

namespace Cindral::Dungeon::UI {

// A team-screen slot that behaves as a button under the pointer: resting on it selects its
// green button, leaving unselects it, and a release over it clicks the button when it can be
// pressed.
class GamepadSelecatableButton : public Brasswick::Engine::Component,
                                 public Hub::ISelectableSlot,
                                 public Hub::IClickableSlot {
public:
    Brasswick::Engine::Button* btn = nullptr;
    Hub::UIButtonGreen* btnGreen = nullptr;

    Brasswick::Engine::Transform* SlotTransform() override { return slotTransform; }
    void SetSlotTransform(Brasswick::Engine::Transform* value) { slotTransform = value; }

    void OnMouseEnter() override;
    void OnMouseExit() override;
    void OnMouseUpAsButton() override;

protected:
    void Awake() override;

private:
    // One warning for the component's life when a part is missing.
    void WarnMissing(const char* part);

    Brasswick::Engine::Transform* slotTransform = nullptr;
    bool warned = false;
};

} // namespace Cindral::Dungeon::UI
