/*
 * Queues the fight action with its victory actions, closes the event page, then runs the launch
 * task. The order matters because a successful launch does not come back here: whatever must
 * survive it is queued beforehand.
 */
#include "tasks/events/TaskEventActionFight.h"

#include "tasks/battle/ActionDungeonEventFight.h"
#include "tasks/events/TaskEventActionLaunchFight.h"
#include "tasks/exploration/TaskINodeDungeonEventEnd.h"
#include "timelines/StepUIDungeonEventHide.h"
#include "timelines/StepUIExploControlShow.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskEventActionFight::Execute()
{
    co_yield TaskEventActionTrigger::Execute();
    // With no dialog action the list is empty rather than null, and the fight is still attempted.
    auto victory = std::make_shared<Battle::Actions::ActionDungeonEventFight::ActionList>(
        dialogAction ? dialogAction->victoryActions : DungeonEventDialogAction::List{});
    AddAction(std::make_shared<Battle::Actions::ActionDungeonEventFight>(nodeEvent, std::move(victory)));
    AppendStep(std::make_shared<Timelines::StepUIExploControlShow>());
    AppendStep(std::make_shared<Timelines::StepUIDungeonEventHide>());
    auto launch = std::make_shared<TaskEventActionLaunchFight>();
    // The override must follow construction, since the constructor sets roomTemplate from the
    // tile.
    if (dialogAction && dialogAction->overrideTemplate) launch->OverrideTemplate(dialogAction->template_);
    co_yield Task::Execute(launch);
    if (!launch->hasFight) co_yield Task::Execute(std::make_shared<TaskINodeDungeonEventEnd>(nodeEvent));
}

} // namespace Cindral::Dungeon::Exploration::Tasks
