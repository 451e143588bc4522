/*
 * Passes the events of the button on its own object to OnGamepadEvent while the gamepad is the
 * current device. The subscription lasts from OnEnable to OnDisable, and the device is checked at
 * each event, so a change of device needs no new subscription. The static readers serve the
 * subclasses' loading and report bad content through Fail.
 */
#include "ui/buttons/UiButtonGamepadCompanion.h"

#include "platform/scene/FieldReader.h"
#include "ui/input/ControllerManager.h"

#include <string>

namespace Cindral::Dungeon::UI {

using Brasswick::UI::UiButton;

UiButton* UiButtonGamepadCompanion::Button()
{
    return refButton.OnOwnObject(*this, "UiButtonGamepadCompanion", "button");
}

void UiButtonGamepadCompanion::OnEnable()
{
    subscription.Subscribe(Button());
}

void UiButtonGamepadCompanion::OnDisable()
{
    subscription.Unsubscribe();
}

void UiButtonGamepadCompanion::ButtonEvent(UiButton* button, UiButton::EVENT event, Brasswick::Engine::BaseEventData*)
{
    if (!button || ControllerManager::GetControllerType() != ControllerManager::CONTROLLER_TYPE::GAMEPAD) return;
    OnGamepadEvent(*button, event);
}

int UiButtonGamepadCompanion::ReadRowCount(const Brasswick::Engine::FieldReader& fields, int fallback)
{
    const int value = fields.GetInt("rowCount", fallback);
    // Grid subclasses divide by this count, so 0 must not get through.
    if (value < 1) fields.Fail("rowCount", "a row holds at least 1 item, not " + std::to_string(value));
    return value;
}

std::string UiButtonGamepadCompanion::ReadRequiredPath(const Brasswick::Engine::FieldReader& fields, const char* name)
{
    std::string path = fields.GetString(name, "");
    // The empty fallback makes a missing field and an empty one fail alike.
    if (path.empty()) fields.Fail(name, "is required");
    return path;
}

} // namespace Cindral::Dungeon::UI
