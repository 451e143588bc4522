/*
 * Turns a pad press into a submit and keeps an icon in step with the current device. Enabling
 * registers UpdateIcon for device changes and disabling removes it, while the base's update
 * reaches UpdateGamepad, which tests the input and calls Submit.
 */
#include "ui/buttons/UiButtonGamepadControlButton.h"

#include "platform/scene/FieldReader.h"
#include "platform/ui/Image.h"

namespace Cindral::Dungeon::UI {

void UiButtonGamepadControlButton::OnEnable()
{
    UiButtonGamepadControl::OnEnable();
    ControllerManager::AddControllerTypeChangeEvent({this, &UiButtonGamepadControlButton::UpdateIcon});
    // Sets the icon for the device already in use, without waiting for a change.
    UpdateIcon(ControllerManager::GetControllerType());
}

void UiButtonGamepadControlButton::OnDisable()
{
    // Names the same object and method as OnEnable, so that it matches the entry added there.
    ControllerManager::RemoveControllerTypeChangeEvent({this, &UiButtonGamepadControlButton::UpdateIcon});
    UiButtonGamepadControl::OnDisable();
}

void UiButtonGamepadControlButton::UpdateIcon(ControllerManager::CONTROLLER_TYPE type)
{
    if (Brasswick::Engine::Image* icon = controllerIcon.AtPathIfAny(*this)) {
        icon->SetEnabled(type == ControllerManager::CONTROLLER_TYPE::GAMEPAD);
    }
}

void UiButtonGamepadControlButton::UpdateGamepad()
{
    if (MappingOrActionDown(mapping, action)) Submit();
}

void UiButtonGamepadControlButton::Submit()
{
    // A list that was authored but holds no calls does not replace the button press.
    if (engineEventOnSubmit && !engineEventOnSubmit->Persistent().Calls().empty()) {
        engineEventOnSubmit->Invoke();
        return;
    }
    if (Brasswick::UI::UiButton* button = Button()) button->Submit();
}

void UiButtonGamepadControlButton::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    needControlActive = fields.GetBool("needControlActive", needControlActive);
    controllerIcon.path = fields.GetString("controllerIcon", controllerIcon.path);
    mapping = ReadMapping(fields, "mapping", mapping);
    action = ReadAction(fields, "action", action);
    // Loading again without the field drops the earlier list, so Submit goes back to pressing the
    // button.
    engineEventOnSubmit.reset();
    if (fields.Has("engineEventOnSubmit")) {
        engineEventOnSubmit.emplace(this);
        engineEventOnSubmit->Persistent().Load(fields, "engineEventOnSubmit");
    }
}

} // namespace Cindral::Dungeon::UI
