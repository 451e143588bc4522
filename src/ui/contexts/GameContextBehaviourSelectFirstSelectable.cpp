/*
 * Asks the controller manager to pick a selection each time the context is enabled; it keeps no
 * state, so Disable and RemoveLayer do nothing.
 */
#include "ui/contexts/GameContextBehaviourSelectFirstSelectable.h"

#include "ui/input/ControllerManager.h"

namespace Cindral::Contexts {

void GameContextBehaviourSelectFirstSelectable::Enable(INDEX) { Dungeon::UI::ControllerManager::AutoSelectObject(); }

void GameContextBehaviourSelectFirstSelectable::Disable(INDEX) {}

void GameContextBehaviourSelectFirstSelectable::RemoveLayer() {}

} // namespace Cindral::Contexts
