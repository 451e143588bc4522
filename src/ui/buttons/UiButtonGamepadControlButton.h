#pragma once

#include "framework/UI/Buttons/UiButtonReference.h"
#include "platform/ui/CallbackList.h"
#include "ui/buttons/UiButtonGamepadControl.h"

#include <optional>

namespace Brasswick::Engine {
class Image;
}

namespace Cindral::Dungeon::UI {

// Presses its button with a pad button: the mapping's element, else the action's (submit,
// cancel). With needControlActive it listens only while the button has the focus, otherwise
// whenever the button is interactable. An authored "engineEventOnSubmit" with calls in it is
// run instead of pressing the button. The optional icon shows only while the pad is in use.
// Fields: "needControlActive", "controllerIcon" (image path), "mapping", "action",
// "engineEventOnSubmit".
class UiButtonGamepadControlButton : public UiButtonGamepadControl {
public:
    bool IsControlActive() override { return !needControlActive || controlActive; }

    bool needControlActive = false;
    Brasswick::UI::UiButtonReference<Brasswick::Engine::Image> controllerIcon;
    MAPPING mapping = MAPPING::NONE;
    ACTION action = ACTION::NONE;
    std::optional<Brasswick::Engine::CallbackList<>> engineEventOnSubmit;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateGamepad() override;

    // The icon follows the device: shown only under GAMEPAD.
    void UpdateIcon(ControllerManager::CONTROLLER_TYPE type);
    void Submit();
};

} // namespace Cindral::Dungeon::UI
