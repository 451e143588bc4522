/*
 * Calls Hide on the UIBtnTouchCamera found when the step starts, not when it is built; a null from
 * Found skips the call.
 */
#include "timelines/StepUIBtnTouchCameraHide.h"

#include "ui/mission/UIBtnTouchCamera.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIBtnTouchCameraHide::Start()
{
    if (auto* buttons = Found(UI::UIManager::GetUI<UI::UIBtnTouchCamera>(), "UIBtnTouchCamera")) buttons->Hide();
}

} // namespace Cindral::Dungeon::Timelines
