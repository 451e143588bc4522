#include "timelines/StepUIBtnTouchCancelHide.h"

#include "blackbox/StandInCalls.h"
#include "ui/mission/UIBtnTouch.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIBtnTouchCancelHide::Start()
{
    Blackbox::StandInCalls::Note("StepUIBtnTouchCancelHide");
    if (auto* buttons = UI::UIManager::GetUI<UI::UIBtnTouch>()) buttons->HideBtnCancel();
}

} // namespace Cindral::Dungeon::Timelines
