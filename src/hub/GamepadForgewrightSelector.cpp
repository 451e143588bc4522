/*
 * Follows the game context system while enabled: both subscriptions are made on enable and dropped
 * on disable with delegates built the same way, and each context update recomputes
 * ShowControllerHelper.
 */
#include "hub/GamepadForgewrightSelector.h"

#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "ui/contexts/GameContextStarholdCohort.h"

namespace Cindral::Dungeon::UI {

using Brasswick::GameSystems::Contexts::GameContextSystem;

void GamepadForgewrightSelector::OnEnable()
{
    ControllerManager::AddControllerTypeChangeEvent({this, &GamepadForgewrightSelector::ControllerTypeChanged});
    GameContextSystem::OnUpdateContext.Add({this, &GamepadForgewrightSelector::GameContextSystemOnUpdateContext});
    // The event reports only later updates, so the flag is computed once here; otherwise it would
    // keep its value from before the last disable until the next update.
    GameContextSystemOnUpdateContext();
}

void GamepadForgewrightSelector::OnDisable()
{
    ControllerManager::RemoveControllerTypeChangeEvent({this, &GamepadForgewrightSelector::ControllerTypeChanged});
    GameContextSystem::OnUpdateContext.Remove({this, &GamepadForgewrightSelector::GameContextSystemOnUpdateContext});
}

void GamepadForgewrightSelector::GameContextSystemOnUpdateContext()
{
    auto* cohort = Contexts::GameContextStarholdCohort::Instance();
    // Without a cohort context the flag is false.
    ShowControllerHelper = cohort && GameContextSystem::HasContext(cohort, -1);
}

void GamepadForgewrightSelector::ControllerTypeChanged(ControllerManager::CONTROLLER_TYPE)
{
    // The selection does not depend on the device yet.
}

} // namespace Cindral::Dungeon::UI
