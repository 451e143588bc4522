/*
 * Forwards to StartHold on the UIBtnDelay present when the step starts; a null from Found skips
 * the call.
 */
#include "timelines/StepUIBtnTurnEndHoldStart.h"

#include "ui/battle/UIBtnDelay.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIBtnTurnEndHoldStart::Start()
{
    if (auto* screen = Found(UI::UIManager::GetUI<UI::UIBtnDelay>(), "UIBtnDelay")) screen->StartHold();
}

} // namespace Cindral::Dungeon::Timelines
