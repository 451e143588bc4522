/*
 * Finds the UIControl bar at start and leaves the disabling to it; null skips the call.
 */
#include "timelines/StepUIControlDisable.h"

#include "ui/mission/UIControl.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIControlDisable::Start()
{
    if (auto* bar = Found(UI::UIManager::GetUI<UI::UIControl>(), "UIControl")) bar->Disable();
}

} // namespace Cindral::Dungeon::Timelines
