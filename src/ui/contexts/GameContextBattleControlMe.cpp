#include "ui/contexts/GameContextBattleControlMe.h"

#include "ui/UIManager.h"
#include "ui/battle/UIBtnDelay.h"

namespace Cindral::Contexts {

void GameContextBattleControlMe::OnEnable(Brasswick::GameSystems::Contexts::GameContextIndex)
{
    if (auto* delay = ::Cindral::UI::UIManager::GetUI<Dungeon::UI::UIBtnDelay>()) delay->UpdateHelper();
}

} // namespace Cindral::Contexts
