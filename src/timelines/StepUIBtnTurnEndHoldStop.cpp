/*
 * Forwards to StopHold on the UIBtnDelay present when the step starts; a null from Found skips the
 * call.
 */
#include "timelines/StepUIBtnTurnEndHoldStop.h"

#include "ui/battle/UIBtnDelay.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIBtnTurnEndHoldStop::Start()
{
    if (auto* screen = Found(UI::UIManager::GetUI<UI::UIBtnDelay>(), "UIBtnDelay")) screen->StopHold();
}

} // namespace Cindral::Dungeon::Timelines
