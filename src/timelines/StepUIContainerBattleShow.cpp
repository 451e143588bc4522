/*
 * Looks the UIContainerBattle up when the step starts, not when it is queued, and shows it unless
 * the lookup is null.
 */
#include "timelines/StepUIContainerBattleShow.h"

#include "ui/battle/UIContainerBattle.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIContainerBattleShow::Start()
{
    if (auto* screen = Found(UI::UIManager::GetUI<UI::UIContainerBattle>(), "UIContainerBattle")) screen->Show();
}

} // namespace Cindral::Dungeon::Timelines
