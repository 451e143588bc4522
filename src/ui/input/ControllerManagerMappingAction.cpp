/*
 * Asks for the gamepad model on every call and passes on to the matching virtual getter, so a
 * changed model takes effect at once.
 */
#include "ui/input/ControllerManagerMappingAction.h"

namespace Cindral::Dungeon::UI {

ControllerManagerMappingAction::CONTROLLER_MAPPING ControllerManagerMappingAction::GetControllerMapping() const
{
    switch (ControllerManager::GetGamepadType()) {
    case ControllerManager::GAMEPAD_TYPE::XBOX: return GetXboxMapping();
    case ControllerManager::GAMEPAD_TYPE::PS4: return GetPs4Mapping();
    case ControllerManager::GAMEPAD_TYPE::SWITCH: return GetSwitchMapping();
    case ControllerManager::GAMEPAD_TYPE::NONE:
    case ControllerManager::GAMEPAD_TYPE::UNKNOWN: break;
    }
    // Shared by NONE and UNKNOWN, for which no getter exists.
    return CONTROLLER_MAPPING::NONE;
}

} // namespace Cindral::Dungeon::UI
