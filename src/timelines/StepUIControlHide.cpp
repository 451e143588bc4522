/*
 * Finds the UIControl bar when the step starts and hides it; null skips the call.
 */
#include "timelines/StepUIControlHide.h"

#include "ui/mission/UIControl.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIControlHide::Start()
{
    if (auto* bar = Found(UI::UIManager::GetUI<UI::UIControl>(), "UIControl")) bar->Hide();
}

} // namespace Cindral::Dungeon::Timelines
