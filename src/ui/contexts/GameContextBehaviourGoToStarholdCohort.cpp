#include "ui/contexts/GameContextBehaviourGoToStarholdCohort.h"

#include "framework/sound/FmodExtensions.h"
#include "hub/UIStarhold.h"
#include "hub/UIStarholdNav.h"

namespace Cindral::Contexts {

using Dungeon::UI::ControllerManager;

GameContextBehaviourGoToStarholdCohort::~GameContextBehaviourGoToStarholdCohort()
{
    ControllerManager::OnGamepadButtonDown.Remove({this, &GameContextBehaviourGoToStarholdCohort::OnGamepadButtonDown});
}

void GameContextBehaviourGoToStarholdCohort::Enable(INDEX)
{
    // Enabled twice without a Disable, the shortcut must still fire once per press.
    ControllerManager::OnGamepadButtonDown.Remove({this, &GameContextBehaviourGoToStarholdCohort::OnGamepadButtonDown});
    ControllerManager::OnGamepadButtonDown.Add({this, &GameContextBehaviourGoToStarholdCohort::OnGamepadButtonDown});
}

void GameContextBehaviourGoToStarholdCohort::Disable(INDEX)
{
    ControllerManager::OnGamepadButtonDown.Remove({this, &GameContextBehaviourGoToStarholdCohort::OnGamepadButtonDown});
}

void GameContextBehaviourGoToStarholdCohort::RemoveLayer() {}

void GameContextBehaviourGoToStarholdCohort::OnGamepadButtonDown(CONTROLLER_MAPPING pressed)
{
    if (Hub::UIStarhold::IsLocked() || pressed != mapping) return;
    Scene::FmodExtensions::SafePlayOneShot(nullptr, "event:/UI/M_UI_HUB_Gros_Boutons");
    if (Hub::UIStarholdNav* nav = Hub::UIStarhold::uiNav.Get()) nav->SelectMenu(nav->btnTeam.Get(), true);
}

} // namespace Cindral::Contexts
