/*
 * Swaps the input contexts for empty ones and puts the saved list back afterwards.
 */
#include "tasks/battle/BattleInputHold.h"

#include "framework/input/InputContextNone.h"
#include "framework/input/InputManager.h"

namespace Cindral::Dungeon::Battle::Tasks {

using Brasswick::Input::InputManager;

void BattleInputHold::Hold()
{
    // A second capture would save the empty contexts, and Release would then restore those.
    if (holding || !InputManager::IsInitialized()) return;
    contexts = InputManager::GetAllContexts();
    holding = true;
    InputManager::SetContext<Brasswick::Input::InputContextNone>(0);
    InputManager::SetContext<Brasswick::Input::InputContextNone>(1);
}

void BattleInputHold::Release()
{
    if (holding && InputManager::IsInitialized()) InputManager::SetAllContexts(contexts);
    // Cleared even when the input manager is gone, so a later Hold captures afresh.
    holding = false;
    contexts.clear();
}

} // namespace Cindral::Dungeon::Battle::Tasks
