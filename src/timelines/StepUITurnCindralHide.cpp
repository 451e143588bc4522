#include "timelines/StepUITurnCindralHide.h"

#include "ui/battle/UITurn.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUITurnCindralHide::Start()
{
    if (auto* banner = UI::UIManager::GetUI<UI::UITurn>()) banner->HideCindral();
}

} // namespace Cindral::Dungeon::Timelines
