#include "timelines/StepUIExploControlShow.h"

#include "ui/mission/UIExploControl.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIExploControlShow::Start()
{
    if (auto* screen = UI::UIManager::GetUI<UI::UIExploControl>()) screen->Show();
}

} // namespace Cindral::Dungeon::Timelines
