/*
 * Subscribes to the context system's update event on enable and unsubscribes on disable, turning
 * each notification into a button refresh.
 */
#include "framework/UI/Buttons/Constraints/UiButtonConstraintContextListener.h"

#include "framework/GameSystems/Contexts/GameContextSystem.h"

namespace Brasswick::UI {

using GameSystems::Contexts::GameContextSystem;

void UiButtonConstraintContextListener::OnEnable()
{
    GameContextSystem::OnUpdateContext.Add({this, &UiButtonConstraintContextListener::ContextUpdated});
}

void UiButtonConstraintContextListener::OnDisable()
{
    // Names the same object and method as OnEnable; keep the two in step.
    GameContextSystem::OnUpdateContext.Remove({this, &UiButtonConstraintContextListener::ContextUpdated});
}

void UiButtonConstraintContextListener::ContextUpdated() { RefreshButtonState(); }

} // namespace Brasswick::UI
