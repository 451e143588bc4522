/*
 * Gives up on a mission that could not be generated: it logs the reason, clears the current
 * deployment if a save is loaded, posts the message for the hub and then opens the loading screen
 * towards it.
 */
#include "tasks/exploration/TaskExploGenerationAbort.h"

#include "hub/Mission.h"
#include "hub/StarholdPendingInfo.h"
#include "platform/core/Log.h"
#include "saves/GameStateConfig.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/exploration/DungeonManager.h"
#include "ui/mission/UILoading.h"

#include <string>

namespace Cindral::Dungeon::Exploration::Tasks {

std::string TaskExploGenerationAbort::Describe() const
{
    // Describe also works with no mission set or an empty cause, as both have a fallback text.
    const std::string mission = DungeonManager::mission ? DungeonManager::mission->name : std::string("(no mission)");
    return "Mission " + mission + ", seed " + std::to_string(seed) + ": the mission cannot start after " +
           std::to_string(attempts) + " generation attempt(s): " + (cause.empty() ? std::string("no cause given") : cause) +
           "; back to the hub";
}

Brasswick::Engine::Routine TaskExploGenerationAbort::Execute()
{
    Brasswick::Engine::Log::Error(Describe());
    // With no save, or a save without hub data, there is no deployment to clear and the return to
    // the hub goes on.
    if (Saves::SaveState* save = Saves::SaveManager::Get(); save && save->dataStarhold) {
        save->dataStarhold->currentDeployment.reset();
    }
    Hub::StarholdPendingInfo::Post({"", kMessageTerm});
    UI::UILoading::GoTo(Boot::GameStateConfig::meta, {}, true);
    // The body yields nothing, so this co_return is what makes the function a coroutine.
    co_return;
}

} // namespace Cindral::Dungeon::Exploration::Tasks
