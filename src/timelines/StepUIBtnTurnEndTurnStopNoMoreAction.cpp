#include "timelines/StepUIBtnTurnEndTurnStopNoMoreAction.h"

#include "ui/battle/UIBtnDelay.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIBtnTurnEndTurnStopNoMoreAction::Start()
{
    if (auto* screen = UI::UIManager::GetUI<UI::UIBtnDelay>()) screen->StopNoMoreAction();
}

} // namespace Cindral::Dungeon::Timelines
