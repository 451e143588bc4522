/*
 * Updates the delay button's helper each time the control context turns on, and does nothing while
 * that screen is absent.
 */
#include "ui/contexts/GameContextBattleControlMe.h"

#include "ui/mission/UIManager.h"
#include "ui/battle/UIBtnDelay.h"

namespace Cindral::Contexts {

void GameContextBattleControlMe::OnEnable(Brasswick::GameSystems::Contexts::GameContextIndex)
{
    if (auto* delay = ::Cindral::Dungeon::UI::UIManager::GetUI<Dungeon::UI::UIBtnDelay>()) delay->UpdateHelper();
}

} // namespace Cindral::Contexts
