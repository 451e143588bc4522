#include "ui/contexts/GameContextBehaviourGoToStarholdTech.h"

#include "framework/sound/FmodExtensions.h"
#include "hub/UIStarhold.h"
#include "hub/UIStarholdNav.h"

namespace Cindral::Contexts {

using Dungeon::UI::ControllerManager;

GameContextBehaviourGoToStarholdTech::~GameContextBehaviourGoToStarholdTech()
{
    ControllerManager::OnGamepadButtonDown.Remove({this, &GameContextBehaviourGoToStarholdTech::OnGamepadButtonDown});
}

void GameContextBehaviourGoToStarholdTech::Enable(INDEX)
{
    // Enabled twice without a Disable, the shortcut must still fire once per press.
    ControllerManager::OnGamepadButtonDown.Remove({this, &GameContextBehaviourGoToStarholdTech::OnGamepadButtonDown});
    ControllerManager::OnGamepadButtonDown.Add({this, &GameContextBehaviourGoToStarholdTech::OnGamepadButtonDown});
}

void GameContextBehaviourGoToStarholdTech::Disable(INDEX)
{
    ControllerManager::OnGamepadButtonDown.Remove({this, &GameContextBehaviourGoToStarholdTech::OnGamepadButtonDown});
}

void GameContextBehaviourGoToStarholdTech::RemoveLayer() {}

void GameContextBehaviourGoToStarholdTech::OnGamepadButtonDown(CONTROLLER_MAPPING pressed)
{
    if (Hub::UIStarhold::IsLocked() || pressed != mapping) return;
    Scene::FmodExtensions::SafePlayOneShot(nullptr, "event:/UI/M_UI_HUB_Gros_Boutons");
    if (Hub::UIStarholdNav* nav = Hub::UIStarhold::uiNav.Get()) nav->SelectMenu(nav->btnShop.Get(), true);
}

} // namespace Cindral::Contexts
