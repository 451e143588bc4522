/*
 * Opens the event screen with the stored node and first-time flag; Found reports a missing screen.
 */
#include "timelines/StepUIDungeonEventShow.h"

#include "ui/mission/UIExploEvent.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIDungeonEventShow::Start()
{
    if (auto* screen = Found(UI::UIManager::GetUI<UI::UIExploEvent>(), "UIExploEvent")) screen->Show(node, isFirstTime);
}

} // namespace Cindral::Dungeon::Timelines
