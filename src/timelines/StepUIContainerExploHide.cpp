/*
 * Resolves the UIContainerExplo when the step starts and hides it; a null lookup skips the call.
 */
#include "timelines/StepUIContainerExploHide.h"

#include "ui/mission/UIContainerExplo.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIContainerExploHide::Start()
{
    if (auto* screen = Found(UI::UIManager::GetUI<UI::UIContainerExplo>(), "UIContainerExplo")) screen->Hide();
}

} // namespace Cindral::Dungeon::Timelines
