#include "timelines/StepUIBtnTouchCameraShow.h"

#include "blackbox/StandInCalls.h"
#include "ui/mission/UIBtnTouchCamera.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIBtnTouchCameraShow::Start()
{
    Blackbox::StandInCalls::Note("StepUIBtnTouchCameraShow");
    if (auto* buttons = UI::UIManager::GetUI<UI::UIBtnTouchCamera>()) buttons->Show();
}

} // namespace Cindral::Dungeon::Timelines
