/*
 * Looks the turn bar up at start and shows its Cindral banner; without the bar nothing is called.
 */
#include "timelines/StepUITurnCindralShow.h"

#include "ui/battle/UITurn.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUITurnCindralShow::Start()
{
    if (auto* banner = Found(UI::UIManager::GetUI<UI::UITurn>(), "UITurn")) banner->ShowCindral();
}

} // namespace Cindral::Dungeon::Timelines
