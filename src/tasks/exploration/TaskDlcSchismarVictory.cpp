/*
 * Closes a won mission in a fixed order: the base class's outcome routine runs to its end, the
 * ambience fade is started without being waited for, and the return to the hub follows.
 */
#include "tasks/exploration/TaskDlcSchismarVictory.h"

#include "hub/MissionData.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/TaskExploGoToStarhold.h"
#include "tasks/mission/SoundLibrary.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskDlcSchismarVictory::Execute()
{
    co_yield ShowOutcome(true);
    if (auto* sounds = Brasswick::Sound::SoundLibrary::Instance()) sounds->StopAmbiance(4.0f);
    co_yield Execute(std::make_shared<TaskExploGoToStarhold>(Hub::MissionData::MISSION_STATE::SUCCESS, true));
}

} // namespace Cindral::Dungeon::Exploration::Tasks
