/*
 * Turns the controller type in use into the text for one control. A subclass supplies the bare
 * names, and GetValue picks one by type and wraps it for display.
 */
#include "ui/localization/I2LocGlobalParamAction.h"

#include "platform/localization/LocalizationManager.h"
#include "ui/input/ControllerManager.h"

namespace Cindral::Boot {

namespace {

std::string Sprite(const std::string& name)
{
    return "<sprite name=\"" + name + "\">";
}

} // namespace

std::string I2LocGlobalParamAction::GetValue() const
{
    using GAMEPAD_TYPE = Dungeon::UI::ControllerManager::GAMEPAD_TYPE;
    switch (Dungeon::UI::ControllerManager::GetGamepadType()) {
    case GAMEPAD_TYPE::XBOX:
    // A gamepad of unknown make borrows the Xbox glyphs.
    case GAMEPAD_TYPE::UNKNOWN: return Sprite(GetXboxValue());
    case GAMEPAD_TYPE::PS4: return Sprite(GetPs4Value());
    case GAMEPAD_TYPE::SWITCH: return Sprite(GetSwitchValue());
    default: break;
    }
    // Types not listed above end here: "Esc" becomes "[Esc]", while an empty name stays empty
    // instead of showing "[]".
    const std::string key = GetKeyboardValue();
    return key.empty() ? std::string() : "[" + key + "]";
}

std::string I2LocGlobalParamAction::EscapeText()
{
    return Brasswick::Engine::LocalizationManager::GetTranslation("DlcSchismar/Keyboard_Escape").value_or("");
}

} // namespace Cindral::Boot
