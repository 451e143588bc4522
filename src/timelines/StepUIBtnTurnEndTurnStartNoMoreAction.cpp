/*
 * Looks the UIBtnDelay up when the step starts, not when it is built, and skips the call on null.
 */
#include "timelines/StepUIBtnTurnEndTurnStartNoMoreAction.h"

#include "ui/battle/UIBtnDelay.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIBtnTurnEndTurnStartNoMoreAction::Start()
{
    if (auto* screen = Found(UI::UIManager::GetUI<UI::UIBtnDelay>(), "UIBtnDelay")) screen->StartNoMoreAction();
}

} // namespace Cindral::Dungeon::Timelines
