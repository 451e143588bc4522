#include "timelines/StepUITurnEntitiesShow.h"

#include "ui/battle/UITurnEntities.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUITurnEntitiesShow::Start()
{
    if (auto* bar = UI::UIManager::GetUI<UI::UITurnEntities>()) bar->Show();
}

} // namespace Cindral::Dungeon::Timelines
