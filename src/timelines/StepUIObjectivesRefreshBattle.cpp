/*
 * Calls RefreshBattleObjectives on the objectives panel at start; the step passes no objective, so
 * the panel picks what to draw.
 */
#include "timelines/StepUIObjectivesRefreshBattle.h"

#include "ui/battle/UIObjectives.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIObjectivesRefreshBattle::Start()
{
    if (auto* screen = Found(UI::UIManager::GetUI<UI::UIObjectives>(), "UIObjectives")) screen->RefreshBattleObjectives();
}

} // namespace Cindral::Dungeon::Timelines
