#include "timelines/StepUITurnEntitiesHide.h"

#include "ui/battle/UITurnEntities.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUITurnEntitiesHide::Start()
{
    if (auto* bar = UI::UIManager::GetUI<UI::UITurnEntities>()) bar->Hide();
}

} // namespace Cindral::Dungeon::Timelines
