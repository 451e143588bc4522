/*
 * Forwards to ShowBtnCancel on the UIBtnTouch present when the step starts, or does nothing if
 * Found returns null.
 */
#include "timelines/StepUIBtnTouchCancelShow.h"

#include "ui/mission/UIBtnTouch.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIBtnTouchCancelShow::Start()
{
    if (auto* buttons = Found(UI::UIManager::GetUI<UI::UIBtnTouch>(), "UIBtnTouch")) buttons->ShowBtnCancel();
}

} // namespace Cindral::Dungeon::Timelines
