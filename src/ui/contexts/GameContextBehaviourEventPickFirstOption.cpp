/*
 * Moves gamepad focus to the event dialog's first choice when the context turns on; turning it off
 * leaves the selection alone.
 */
#include "ui/contexts/GameContextBehaviourEventPickFirstOption.h"

#include "platform/ui/EventSystem.h"
#include "ui/mission/UIManager.h"
#include "ui/input/ControllerManager.h"
#include "ui/mission/UIExploEvent.h"

namespace Cindral::Contexts {

void GameContextBehaviourEventPickFirstOption::Enable(INDEX)
{
    using Dungeon::UI::ControllerManager;
    Brasswick::Engine::EventSystem* events = Brasswick::Engine::EventSystem::Current();
    // An existing selection is kept, so enabling the context again doesn't pull the player away
    // from the choice already focused.
    if (!events || events->CurrentSelectedGameObject()) return;
    if (ControllerManager::GetControllerType() != ControllerManager::CONTROLLER_TYPE::GAMEPAD) return;
    if (auto* dialog = ::Cindral::Dungeon::UI::UIManager::GetUI<Dungeon::UI::UIExploEvent>()) dialog->GamepadSelectFirstAction();
}

void GameContextBehaviourEventPickFirstOption::Disable(INDEX) {}

void GameContextBehaviourEventPickFirstOption::RemoveLayer() {}

} // namespace Cindral::Contexts
