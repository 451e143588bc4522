#include "timelines/StepUIDungeonEventEndHide.h"

#include "ui/mission/UIExploEventEnd.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIDungeonEventEndHide::Start()
{
    if (auto* dialog = UI::UIManager::GetUI<UI::UIExploEventEnd>()) dialog->Hide();
}

} // namespace Cindral::Dungeon::Timelines
