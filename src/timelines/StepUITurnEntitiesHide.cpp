/*
 * Looks the turn-order bar up when the step starts and hides it; without the bar nothing is
 * called.
 */
#include "timelines/StepUITurnEntitiesHide.h"

#include "ui/battle/UITurnEntities.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUITurnEntitiesHide::Start()
{
    if (auto* screen = Found(UI::UIManager::GetUI<UI::UITurnEntities>(), "UITurnEntities")) screen->Hide();
}

} // namespace Cindral::Dungeon::Timelines
