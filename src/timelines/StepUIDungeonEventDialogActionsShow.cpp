#include "timelines/StepUIDungeonEventDialogActionsShow.h"

#include "blackbox/StandInCalls.h"
#include "tasks/events/DungeonEventDialogInfo.h"
#include "ui/mission/UIExploEvent.h"
#include "ui/mission/UIManager.h"

#include <string>
#include <utility>

namespace Cindral::Dungeon::Timelines {

StepUIDungeonEventDialogActionsShow::StepUIDungeonEventDialogActionsShow(std::shared_ptr<Exploration::DungeonEventDialogInfo> info)
    : info(std::move(info))
{
    SetInstant();
}

void StepUIDungeonEventDialogActionsShow::Start()
{
    UI::UIExploEvent* screen = UI::UIManager::GetUI<UI::UIExploEvent>();
    if (!screen || !info) {
        Blackbox::StandInCalls::Note("StepUIDungeonEventDialogActionsShow");
        return;
    }
    screen->ShowDialogActions(*info);
}

} // namespace Cindral::Dungeon::Timelines
