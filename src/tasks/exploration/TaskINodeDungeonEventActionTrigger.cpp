/*
 * Turns a list of dialog actions into an ordered run and executes the task of each in turn.
 * BuildRunOrder does the planning without side effects on the task's own state, and Execute stores
 * the plan, queues the opening steps and then works through it. The node is shared by both: its
 * event type influences the replacements and the opening sound, and the node itself is given to
 * each action's task.
 */
#include "tasks/exploration/TaskINodeDungeonEventActionTrigger.h"

#include "timelines/StepFmodEventInstanceStartMusicPreparationFight.h"
#include "blackbox/StepFmodEventPlayOneShot.h"
#include "entities/INodeDungeonEvent.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/events/DungeonEventDialogAction.h"
#include "tasks/events/DungeonEventDialogActionReward.h"
#include "tasks/events/DungeonEventDialogActionRewardData.h"
#include "tasks/events/DungeonEventDialogActionRewardIncreaseAwakening.h"
#include "tasks/events/ITaskDialogActionTrigger.h"
#include "timelines/StepUIDungeonEventDialogCleanReward.h"

#include <algorithm>
#include <utility>

namespace Cindral::Dungeon::Exploration::Tasks {

namespace {
constexpr const char* FIGHT_PANEL_SOUND = "event:/UI/UI_EXPLORATION/M_EXPLO_Panneau_FIGHT";
}

TaskINodeDungeonEventActionTrigger::TaskINodeDungeonEventActionTrigger(Entities::INodeDungeonEvent* node, Actions dialogActions,
                                                                       bool cleanReward, bool eventNoDialog)
    : TaskItem(node), dialogActions(std::move(dialogActions)), cleanReward(cleanReward), eventNoDialog(eventNoDialog)
{
}

TaskINodeDungeonEventActionTrigger::~TaskINodeDungeonEventActionTrigger() = default;

// Returns the task itself so the call can be chained. It must be called before the task runs,
// because Execute copies the flag into each action's task as it goes.
TaskINodeDungeonEventActionTrigger& TaskINodeDungeonEventActionTrigger::SetIsFightVictoryAction(bool value)
{
    isFightVictoryAction = value;
    return *this;
}

// The whole plan is made before the first action runs, so what an early action changes no longer
// affects which rewards are replaced later in the list.
TaskINodeDungeonEventActionTrigger::Actions TaskINodeDungeonEventActionTrigger::BuildRunOrder() const
{
    const auto event = item ? item->GetDungeonEvent() : nullptr;
    const bool glyphEvent = event && event->type == DungeonEvent::TYPE::GLYPH;
    Actions order;
    for (const auto& action : DungeonEventDialogAction::GetActions(dialogActions)) {
        const auto* reward = dynamic_cast<const DungeonEventDialogActionReward*>(action.get());
        // The cast gives null for an action that is not a reward, and such an action passes
        // unchanged. So does a reward that can be given, and any reward of a glyph event.
        if (!reward || reward->CanReward() || glyphEvent) {
            order.push_back(action);
            continue;
        }
        switch (action->GetActionType()) {
        case DungeonEventDialogAction::TYPE::BONUS:
            order.push_back(std::make_shared<DungeonEventDialogActionRewardData>());
            break;
        case DungeonEventDialogAction::TYPE::MALUS:
        case DungeonEventDialogAction::TYPE::DAMAGED:
            order.push_back(std::make_shared<DungeonEventDialogActionRewardIncreaseAwakening>());
            break;
        // A reward of another type has no default to fall back on and keeps its place even though
        // it cannot be given.
        default:
            order.push_back(action);
            break;
        }
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a->GetPriorityLevel() < b->GetPriorityLevel(); });
    return order;
}

Brasswick::Engine::Routine TaskINodeDungeonEventActionTrigger::Execute()
{
    if (cleanReward) AppendStep(std::make_shared<Timelines::StepUIDungeonEventDialogCleanReward>());
    const auto event = item ? item->GetDungeonEvent() : nullptr;
    // The fight sound and music are queued only for an event without dialog, and before any
    // action's task starts.
    if (eventNoDialog && event && event->type == DungeonEvent::TYPE::FIGHT) {
        AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShot>(FIGHT_PANEL_SOUND));
        AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventInstanceStartMusicPreparationFight>());
    }
    // Kept for the whole run: replacements live nowhere else.
    runOrder = BuildRunOrder();
    for (const auto& action : runOrder) {
        auto task = action->GetTaskTrigger();
        if (!task) continue;
        // The node and the victory flag must be set before the task is handed over, since
        // ownership moves away in the yield below.
        task->SetINodeDungeonEvent(item);
        task->SetIsVictoryAction(isFightVictoryAction);
        co_yield Task::Execute(std::shared_ptr<Blackbox::Tasks::ITask>(std::move(task)));
    }
}

} // namespace Cindral::Dungeon::Exploration::Tasks
