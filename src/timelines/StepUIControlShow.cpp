/*
 * Finds the UIControl bar when the step starts and shows it; null skips the call.
 */
#include "timelines/StepUIControlShow.h"

#include "ui/mission/UIControl.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIControlShow::Start()
{
    if (auto* bar = Found(UI::UIManager::GetUI<UI::UIControl>(), "UIControl")) bar->Show();
}

} // namespace Cindral::Dungeon::Timelines
