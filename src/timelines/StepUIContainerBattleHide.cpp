/*
 * Looks the UIContainerBattle up when the step starts, not when it is queued, and hides it unless
 * the lookup is null.
 */
#include "timelines/StepUIContainerBattleHide.h"

#include "ui/battle/UIContainerBattle.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIContainerBattleHide::Start()
{
    if (auto* screen = Found(UI::UIManager::GetUI<UI::UIContainerBattle>(), "UIContainerBattle")) screen->Hide();
}

} // namespace Cindral::Dungeon::Timelines
