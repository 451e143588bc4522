#include "timelines/StepUIControlHide.h"

#include "blackbox/StandInCalls.h"
#include "ui/mission/UIControl.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIControlHide::Start()
{
    Blackbox::StandInCalls::Note("StepUIControlHide");
    if (auto* bar = UI::UIManager::GetUI<UI::UIControl>()) bar->Hide();
}

} // namespace Cindral::Dungeon::Timelines
