/*
 * Forwards to ShowBtnValidate on the UIBtnTouch present when the step starts; a null from Found
 * skips the call.
 */
#include "timelines/StepUIBtnTouchValidateShow.h"

#include "ui/mission/UIBtnTouch.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIBtnTouchValidateShow::Start()
{
    if (auto* widget = Found(UI::UIManager::GetUI<UI::UIBtnTouch>(), "UIBtnTouch")) widget->ShowBtnValidate();
}

} // namespace Cindral::Dungeon::Timelines
