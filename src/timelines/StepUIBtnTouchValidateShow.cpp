#include "timelines/StepUIBtnTouchValidateShow.h"

#include "ui/mission/UIBtnTouch.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIBtnTouchValidateShow::Start()
{
    if (auto* widget = UI::UIManager::GetUI<UI::UIBtnTouch>()) widget->ShowBtnValidate();
}

} // namespace Cindral::Dungeon::Timelines
