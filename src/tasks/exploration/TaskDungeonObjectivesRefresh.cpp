/*
 * Queues one refresh step per objective and returns without waiting for them. Nothing here yields;
 * the co_return statements are what make the body a coroutine.
 */
#include "tasks/exploration/TaskDungeonObjectivesRefresh.h"

#include "hub/Mission.h"
#include "hub/Objective.h"
#include "tasks/exploration/DungeonManager.h"
#include "timelines/StepUIObjectivesRefreshMission.h"

#include <utility>

namespace Cindral::Dungeon::Exploration::Tasks {

TaskDungeonObjectivesRefresh::TaskDungeonObjectivesRefresh(std::shared_ptr<Hub::Mission> mission) : mission(std::move(mission)) {}
TaskDungeonObjectivesRefresh::~TaskDungeonObjectivesRefresh() = default;

Brasswick::Engine::Routine TaskDungeonObjectivesRefresh::Execute()
{
    // The mission passed in only decides whether to run; the objectives come from
    // DungeonManager::mission.
    if (!mission) co_return;
    // The panel lists the running mission's objectives.
    const auto& current = DungeonManager::mission;
    if (!current) co_return;
    for (const auto& objective : current->GetObjectives()) {
        // A null objective is skipped and the others keep their order.
        if (objective) AppendStep(std::make_shared<Timelines::StepUIObjectivesRefreshMission>(objective));
    }
}

} // namespace Cindral::Dungeon::Exploration::Tasks
