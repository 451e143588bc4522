/*
 * Ties one gamepad button to one hub screen by listening to the static button event between Enable
 * and Disable. The handler filters the press, plays the sound, and then has the stored screen
 * function pick the bar's button to select.
 */
#include "ui/contexts/HubShortcutBehaviour.h"

#include "framework/sound/FmodExtensions.h"
#include "hub/UIStarhold.h"
#include "hub/UIStarholdNav.h"

namespace Cindral::Contexts {

using Dungeon::UI::ControllerManager;

HubShortcutBehaviour::~HubShortcutBehaviour()
{
    ControllerManager::OnGamepadButtonDown.Remove({this, &HubShortcutBehaviour::OnGamepadButtonDown});
}

void HubShortcutBehaviour::Enable(INDEX)
{
    // Enabled twice without a Disable, the shortcut must still fire once per press.
    ControllerManager::OnGamepadButtonDown.Remove({this, &HubShortcutBehaviour::OnGamepadButtonDown});
    ControllerManager::OnGamepadButtonDown.Add({this, &HubShortcutBehaviour::OnGamepadButtonDown});
}

void HubShortcutBehaviour::Disable(INDEX)
{
    ControllerManager::OnGamepadButtonDown.Remove({this, &HubShortcutBehaviour::OnGamepadButtonDown});
}

void HubShortcutBehaviour::RemoveLayer() {}

void HubShortcutBehaviour::OnGamepadButtonDown(CONTROLLER_MAPPING pressed)
{
    // The event passes whichever button went down, so others are dropped here. While the hub is
    // locked the press does nothing, sound included.
    if (Hub::UIStarhold::IsLocked() || pressed != mapping) return;
    Scene::FmodExtensions::SafePlayOneShot(nullptr, "event:/UI/M_UI_HUB_Gros_Boutons");
    if (Hub::UIStarholdNav* nav = Hub::UIStarhold::uiNav.Get()) nav->SelectMenu(screen(*nav), true);
}

} // namespace Cindral::Contexts
