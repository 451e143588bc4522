/*
 * Passes the stored dialog record to the event screen so that its choices appear.
 */
#include "timelines/StepUIDungeonEventDialogActionsShow.h"

#include "tasks/events/DungeonEventDialogInfo.h"
#include "ui/mission/UIExploEvent.h"
#include "ui/mission/UIManager.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

StepUIDungeonEventDialogActionsShow::StepUIDungeonEventDialogActionsShow(std::shared_ptr<Exploration::DungeonEventDialogInfo> info)
    : info(std::move(info))
{
}

void StepUIDungeonEventDialogActionsShow::Start()
{
    UI::UIExploEvent* screen = Found(UI::UIManager::GetUI<UI::UIExploEvent>(), "UIExploEvent");
    // Found has already run, so a missing screen is reported even when info is null too.
    if (!screen || !info) return;
    screen->ShowDialogActions(*info);
}

} // namespace Cindral::Dungeon::Timelines
