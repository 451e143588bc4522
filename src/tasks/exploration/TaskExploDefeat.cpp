/*
 * Runs the closing sequence of a lost mission as one coroutine: it ends the running event, waits
 * for the outcome panel, raises the defeat event and then picks the way out. Mission, event and
 * used canticles are read from DungeonManager's shared state.
 */
#include "tasks/exploration/TaskExploDefeat.h"

#include "actions/ActionINodeDungeonEventEnd.h"
#include "blackbox/BlackboxManager.h"
#include "entities/StoryLibrary.h"
#include "hub/Mission.h"
#include "hub/MissionData.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/TaskExploEndingDefeat.h"
#include "tasks/exploration/TaskExploGoToStarhold.h"

#include <string>
#include <vector>

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskExploDefeat::Execute()
{
    if (DungeonManager::dungeonEvent) AddAction(std::make_shared<Actions::ActionINodeDungeonEventEnd>(DungeonManager::dungeonEvent));

    co_yield ShowOutcome(false);
    // This copy keeps the mission alive for the handlers and the comparison below, even if
    // DungeonManager drops its own.
    const std::shared_ptr<Hub::Mission> mission = DungeonManager::mission;

    const auto& used = DungeonManager::canticlesUsed;
    OnMissionDefeat.Invoke(mission, used ? static_cast<int>(used->size()) : 0);

    const auto* story = Entities::StoryLibrary::Instance();
    // Without the test of `mission`, a null mission would equal an unset final mission and start
    // the ending.
    if (mission && story && story->lordVelkhorMission == mission) {
        Blackbox::BlackboxManager::StartCleanTask(std::make_shared<TaskExploEndingDefeat>());
        co_return;
    }
    co_yield Execute(std::make_shared<TaskExploGoToStarhold>(Hub::MissionData::MISSION_STATE::FAILED, true));
}

} // namespace Cindral::Dungeon::Exploration::Tasks
