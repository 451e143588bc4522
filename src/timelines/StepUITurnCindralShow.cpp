#include "timelines/StepUITurnCindralShow.h"

#include "ui/battle/UITurn.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUITurnCindralShow::Start()
{
    if (auto* banner = UI::UIManager::GetUI<UI::UITurn>()) banner->ShowCindral();
}

} // namespace Cindral::Dungeon::Timelines
