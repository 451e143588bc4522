/*
 * Looks the turn bar up at start and hides its Cindral banner; without the bar nothing is called.
 */
#include "timelines/StepUITurnCindralHide.h"

#include "ui/battle/UITurn.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUITurnCindralHide::Start()
{
    if (auto* banner = Found(UI::UIManager::GetUI<UI::UITurn>(), "UITurn")) banner->HideCindral();
}

} // namespace Cindral::Dungeon::Timelines
