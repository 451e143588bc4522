/*
 * Starts the event screen's hiding and does not wait for it; Found reports a missing screen.
 */
#include "timelines/StepUIDungeonEventHide.h"

#include "ui/mission/UIExploEvent.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIDungeonEventHide::Start()
{
    if (auto* screen = Found(UI::UIManager::GetUI<UI::UIExploEvent>(), "UIExploEvent")) screen->Hide();
}

} // namespace Cindral::Dungeon::Timelines
