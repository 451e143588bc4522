/*
 * Asks the event screen to drop its reward lines; Found reports the screen when it is missing.
 */
#include "timelines/StepUIDungeonEventDialogCleanReward.h"

#include "ui/mission/UIExploEvent.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIDungeonEventDialogCleanReward::Start()
{
    if (auto* screen = Found(UI::UIManager::GetUI<UI::UIExploEvent>(), "UIExploEvent")) screen->CleanReward();
}

} // namespace Cindral::Dungeon::Timelines
