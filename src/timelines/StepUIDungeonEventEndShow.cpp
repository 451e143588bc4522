#include "timelines/StepUIDungeonEventEndShow.h"

#include "ui/mission/UIExploEventEnd.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIDungeonEventEndShow::Start()
{
    if (auto* dialog = UI::UIManager::GetUI<UI::UIExploEventEnd>()) dialog->Show();
}

} // namespace Cindral::Dungeon::Timelines
