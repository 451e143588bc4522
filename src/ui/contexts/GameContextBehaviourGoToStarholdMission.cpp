#include "ui/contexts/GameContextBehaviourGoToStarholdMission.h"

#include "framework/sound/FmodExtensions.h"
#include "hub/UIStarhold.h"
#include "hub/UIStarholdNav.h"

namespace Cindral::Contexts {

using Dungeon::UI::ControllerManager;

GameContextBehaviourGoToStarholdMission::~GameContextBehaviourGoToStarholdMission()
{
    ControllerManager::OnGamepadButtonDown.Remove({this, &GameContextBehaviourGoToStarholdMission::OnGamepadButtonDown});
}

void GameContextBehaviourGoToStarholdMission::Enable(INDEX)
{
    // Enabled twice without a Disable, the shortcut must still fire once per press.
    ControllerManager::OnGamepadButtonDown.Remove({this, &GameContextBehaviourGoToStarholdMission::OnGamepadButtonDown});
    ControllerManager::OnGamepadButtonDown.Add({this, &GameContextBehaviourGoToStarholdMission::OnGamepadButtonDown});
}

void GameContextBehaviourGoToStarholdMission::Disable(INDEX)
{
    ControllerManager::OnGamepadButtonDown.Remove({this, &GameContextBehaviourGoToStarholdMission::OnGamepadButtonDown});
}

void GameContextBehaviourGoToStarholdMission::RemoveLayer() {}

void GameContextBehaviourGoToStarholdMission::OnGamepadButtonDown(CONTROLLER_MAPPING pressed)
{
    if (Hub::UIStarhold::IsLocked() || pressed != mapping) return;
    Scene::FmodExtensions::SafePlayOneShot(nullptr, "event:/UI/M_UI_HUB_Gros_Boutons");
    if (Hub::UIStarholdNav* nav = Hub::UIStarhold::uiNav.Get()) nav->SelectMenu(nav->btnMission.Get(), true);
}

} // namespace Cindral::Contexts
