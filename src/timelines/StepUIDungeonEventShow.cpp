#include "timelines/StepUIDungeonEventShow.h"

#include "blackbox/StandInCalls.h"
#include "tasks/exploration/DungeonEventNodeName.h"
#include "ui/mission/UIExploEvent.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIDungeonEventShow::Start()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("StepUIDungeonEventShow " + Exploration::DungeonEventNodeName(node) + (isFirstTime ? " first" : ""));
    if (auto* screen = UI::UIManager::GetUI<UI::UIExploEvent>()) screen->Show(node, isFirstTime);
}

} // namespace Cindral::Dungeon::Timelines
