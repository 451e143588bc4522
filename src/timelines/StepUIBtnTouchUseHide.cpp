/*
 * Forwards to HideBtnUse on the UIBtnTouch present when the step starts, or does nothing if Found
 * returns null.
 */
#include "timelines/StepUIBtnTouchUseHide.h"

#include "ui/mission/UIBtnTouch.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIBtnTouchUseHide::Start()
{
    if (auto* buttons = Found(UI::UIManager::GetUI<UI::UIBtnTouch>(), "UIBtnTouch")) buttons->HideBtnUse();
}

} // namespace Cindral::Dungeon::Timelines
