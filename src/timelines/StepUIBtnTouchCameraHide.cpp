#include "timelines/StepUIBtnTouchCameraHide.h"

#include "ui/mission/UIBtnTouchCamera.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIBtnTouchCameraHide::Start()
{
    if (auto* buttons = UI::UIManager::GetUI<UI::UIBtnTouchCamera>()) buttons->Hide();
}

} // namespace Cindral::Dungeon::Timelines
