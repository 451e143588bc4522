/*
 * Calls HideBattleObjectives on the objectives panel at start; without the panel, Found reports it
 * and nothing is hidden.
 */
#include "timelines/StepUIObjectivesHideBattle.h"

#include "ui/battle/UIObjectives.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIObjectivesHideBattle::Start()
{
    if (auto* screen = Found(UI::UIManager::GetUI<UI::UIObjectives>(), "UIObjectives")) screen->HideBattleObjectives();
}

} // namespace Cindral::Dungeon::Timelines
