/*
 * Builds the title banner step from the current mission and the campaign's done missions, appends
 * it and ends without yielding.
 */
#include "tasks/exploration/TaskExploShowMissionTitle.h"

#include "hub/Mission.h"
#include "localization/I2LocalizationManager.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/exploration/DungeonManager.h"
#include "timelines/StepExplorationShowMission.h"

#include <memory>
#include <string>

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskExploShowMissionTitle::Execute()
{
    const auto& mission = DungeonManager::mission;
    // Without a current mission the banner is still queued, with an empty title.
    const std::string title = mission ? Boot::I2LocalizationManager::TranslateAndFormat(mission->missionName) : std::string();
    int done = 0;
    if (Saves::SaveState* state = Saves::SaveManager::Get(); state && state->dataStarhold && state->dataStarhold->story) {
        done = static_cast<int>(state->dataStarhold->story->GetMissionsDone().size());
    }
    // With three missions done the banner shows number 4; without a save, campaign or story the
    // count stays 0 and it shows 1.
    AppendStep(std::make_shared<Timelines::StepExplorationShowMission>(title, done + 1));
    co_return;
}

} // namespace Cindral::Dungeon::Exploration::Tasks
