#pragma once

#include "ui/buttons/UiButtonGamepadCompanion.h"

namespace Brasswick::Engine {
class GameObject;
class PointerEventData;
} // namespace Brasswick::Engine

namespace Cindral::Dungeon::UI {

// Makes a widget written for the mouse follow the pad: the button's focus and submit become
// the pointer's enter, exit and click on `simulateObject`. A widget kind that knows the pad
// (event choices, deployment widgets, mission and skill buttons) gets its own call instead;
// anything else hears every pointer handler on the object itself (not its children). A
// submit counts only on an interactable button; with needActive the object must be active.
// Fields: "simulateObject" (path), "needActive".
class UiButtonGamepadSimulatePointer : public UiButtonGamepadCompanion {
public:
    Brasswick::UI::UiButtonReference<Brasswick::Engine::GameObject> simulateObject;
    bool needActive = false;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    // The object the events go to; null does nothing for this event.
    virtual Brasswick::Engine::GameObject* Target();

    void OnGamepadEvent(Brasswick::UI::UiButton& button, Brasswick::UI::UiButton::EVENT event) override;

private:
    static bool CustomSelect(Brasswick::Engine::GameObject& target, Brasswick::Engine::PointerEventData& data);
    static bool CustomDeselect(Brasswick::Engine::GameObject& target, Brasswick::Engine::PointerEventData& data);
    static bool CustomSubmit(Brasswick::Engine::GameObject& target, Brasswick::Engine::PointerEventData& data);
};

} // namespace Cindral::Dungeon::UI
