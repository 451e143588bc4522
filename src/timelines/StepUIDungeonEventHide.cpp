#include "timelines/StepUIDungeonEventHide.h"

#include "ui/mission/UIExploEvent.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIDungeonEventHide::Start()
{
    if (auto* screen = UI::UIManager::GetUI<UI::UIExploEvent>()) screen->Hide();
}

} // namespace Cindral::Dungeon::Timelines
