#include "timelines/StepUIControlShow.h"

#include "blackbox/StandInCalls.h"
#include "ui/mission/UIControl.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIControlShow::Start()
{
    Blackbox::StandInCalls::Note("StepUIControlShow");
    if (auto* bar = UI::UIManager::GetUI<UI::UIControl>()) bar->Show();
}

} // namespace Cindral::Dungeon::Timelines
