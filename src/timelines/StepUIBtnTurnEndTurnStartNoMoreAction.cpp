#include "timelines/StepUIBtnTurnEndTurnStartNoMoreAction.h"

#include "ui/battle/UIBtnDelay.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIBtnTurnEndTurnStartNoMoreAction::Start()
{
    if (auto* screen = UI::UIManager::GetUI<UI::UIBtnDelay>()) screen->StartNoMoreAction();
}

} // namespace Cindral::Dungeon::Timelines
