/*
 * Forwards to HideBtnCancel on the UIBtnTouch present when the step starts; the widget itself does
 * the hiding.
 */
#include "timelines/StepUIBtnTouchCancelHide.h"

#include "ui/mission/UIBtnTouch.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIBtnTouchCancelHide::Start()
{
    if (auto* buttons = Found(UI::UIManager::GetUI<UI::UIBtnTouch>(), "UIBtnTouch")) buttons->HideBtnCancel();
}

} // namespace Cindral::Dungeon::Timelines
