/*
 * Looks the turn bar up at start and hides its Vexil banner; without the bar nothing is called.
 */
#include "timelines/StepUITurnVexilHide.h"

#include "ui/battle/UITurn.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUITurnVexilHide::Start()
{
    if (auto* banner = Found(UI::UIManager::GetUI<UI::UITurn>(), "UITurn")) banner->HideVexil();
}

} // namespace Cindral::Dungeon::Timelines
