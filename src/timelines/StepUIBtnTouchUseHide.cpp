#include "timelines/StepUIBtnTouchUseHide.h"

#include "blackbox/StandInCalls.h"
#include "ui/mission/UIBtnTouch.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIBtnTouchUseHide::Start()
{
    Blackbox::StandInCalls::Note("StepUIBtnTouchUseHide");
    if (auto* buttons = UI::UIManager::GetUI<UI::UIBtnTouch>()) buttons->HideBtnUse();
}

} // namespace Cindral::Dungeon::Timelines
