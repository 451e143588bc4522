#include "timelines/StepUIBtnTouchValidateHide.h"

#include "ui/mission/UIBtnTouch.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIBtnTouchValidateHide::Start()
{
    if (auto* widget = UI::UIManager::GetUI<UI::UIBtnTouch>()) widget->HideBtnValidate();
}

} // namespace Cindral::Dungeon::Timelines
