/*
 * Passes the stored dialog record and the victory flag to the event screen when the step starts.
 */
#include "timelines/StepUIDungeonEventDialogShow.h"

#include "tasks/events/DungeonEventDialogInfo.h"
#include "ui/mission/UIExploEvent.h"
#include "ui/mission/UIManager.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

StepUIDungeonEventDialogShow::StepUIDungeonEventDialogShow(std::shared_ptr<Exploration::DungeonEventDialogInfo> info, bool isVictoryAction)
    : info(std::move(info)), isVictoryAction(isVictoryAction)
{
}

void StepUIDungeonEventDialogShow::Start()
{
    UI::UIExploEvent* screen = Found(UI::UIManager::GetUI<UI::UIExploEvent>(), "UIExploEvent");
    // A null info returns without an error of its own; only the screen lookup above can report
    // one.
    if (!screen || !info) return;
    screen->ShowDialog(*info, isVictoryAction);
}

} // namespace Cindral::Dungeon::Timelines
