/*
 * Forwards to HideBtnValidate on the UIBtnTouch present when the step starts; a null from Found
 * skips the call.
 */
#include "timelines/StepUIBtnTouchValidateHide.h"

#include "ui/mission/UIBtnTouch.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIBtnTouchValidateHide::Start()
{
    if (auto* widget = Found(UI::UIManager::GetUI<UI::UIBtnTouch>(), "UIBtnTouch")) widget->HideBtnValidate();
}

} // namespace Cindral::Dungeon::Timelines
