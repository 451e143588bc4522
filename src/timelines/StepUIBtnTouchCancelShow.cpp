#include "timelines/StepUIBtnTouchCancelShow.h"

#include "ui/mission/UIBtnTouch.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIBtnTouchCancelShow::Start()
{
    if (auto* buttons = UI::UIManager::GetUI<UI::UIBtnTouch>()) buttons->ShowBtnCancel();
}

} // namespace Cindral::Dungeon::Timelines
