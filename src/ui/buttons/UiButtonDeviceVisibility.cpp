/*
 * Listens for device changes only between enabling and disabling.
 */
#include "ui/buttons/UiButtonDeviceVisibility.h"

namespace Cindral::Dungeon::UI {

void UiButtonDeviceVisibility::OnEnable()
{
    ControllerManager::AddControllerTypeChangeEvent({this, &UiButtonDeviceVisibility::DeviceChanged});
    // Changes made while disabled were not heard, so the present device is applied at once.
    UpdateState(ControllerManager::GetControllerType());
}

void UiButtonDeviceVisibility::OnDisable()
{
    ControllerManager::RemoveControllerTypeChangeEvent({this, &UiButtonDeviceVisibility::DeviceChanged});
}

} // namespace Cindral::Dungeon::UI
