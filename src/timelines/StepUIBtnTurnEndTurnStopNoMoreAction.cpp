/*
 * Fetches the UIBtnDelay at start through the Found check, so StopNoMoreAction runs only when the
 * lookup gives a screen.
 */
#include "timelines/StepUIBtnTurnEndTurnStopNoMoreAction.h"

#include "ui/battle/UIBtnDelay.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIBtnTurnEndTurnStopNoMoreAction::Start()
{
    if (auto* screen = Found(UI::UIManager::GetUI<UI::UIBtnDelay>(), "UIBtnDelay")) screen->StopNoMoreAction();
}

} // namespace Cindral::Dungeon::Timelines
