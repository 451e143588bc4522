#include "timelines/StepUIExploControlHide.h"

#include "ui/mission/UIExploControl.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIExploControlHide::Start()
{
    if (auto* screen = UI::UIManager::GetUI<UI::UIExploControl>()) screen->Hide();
}

} // namespace Cindral::Dungeon::Timelines
