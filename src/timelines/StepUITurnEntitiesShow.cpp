/*
 * Looks the turn-order bar up when the step starts and shows it; without the bar nothing is
 * called.
 */
#include "timelines/StepUITurnEntitiesShow.h"

#include "ui/battle/UITurnEntities.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUITurnEntitiesShow::Start()
{
    if (auto* screen = Found(UI::UIManager::GetUI<UI::UITurnEntities>(), "UITurnEntities")) screen->Show();
}

} // namespace Cindral::Dungeon::Timelines
