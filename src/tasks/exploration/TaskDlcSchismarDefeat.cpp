/*
 * Runs the ending of a lost mission in order: the end of the current event is queued if there is
 * one, then the outcome is shown, and the return to the hub follows.
 */
#include "tasks/exploration/TaskDlcSchismarDefeat.h"

#include "actions/ActionINodeDungeonEventEnd.h"
#include "hub/MissionData.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/TaskExploGoToStarhold.h"
#include "tasks/mission/SoundLibrary.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskDlcSchismarDefeat::Execute()
{
    if (DungeonManager::dungeonEvent) AddAction(std::make_shared<Actions::ActionINodeDungeonEventEnd>(DungeonManager::dungeonEvent));

    // The yield holds back the rest until the outcome routine is over, so the ambience is not
    // stopped before then.
    co_yield ShowOutcome(false);
    if (auto* sounds = Brasswick::Sound::SoundLibrary::Instance()) sounds->StopAmbiance(4.0f);
    co_yield Execute(std::make_shared<TaskExploGoToStarhold>(Hub::MissionData::MISSION_STATE::FAILED, true));
}

} // namespace Cindral::Dungeon::Exploration::Tasks
