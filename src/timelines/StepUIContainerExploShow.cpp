/*
 * Resolves the UIContainerExplo when the step starts and shows it; a null lookup skips the call.
 */
#include "timelines/StepUIContainerExploShow.h"

#include "ui/mission/UIContainerExplo.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIContainerExploShow::Start()
{
    if (auto* screen = Found(UI::UIManager::GetUI<UI::UIContainerExplo>(), "UIContainerExplo")) screen->Show();
}

} // namespace Cindral::Dungeon::Timelines
