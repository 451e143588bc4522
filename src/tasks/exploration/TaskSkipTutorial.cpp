#include "tasks/exploration/TaskSkipTutorial.h"

#include "framework/Platform/IPlatform.h"
#include "framework/Platform/Platform.h"
#include "hub/Deployment.h"
#include "hub/MissionData.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/exploration/TaskExploGoToStarhold.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskSkipTutorial::Execute()
{
    Brasswick::Platform::Platform::Get()->AnalyticsTutorialSkip("tutorial_1");
    Saves::SaveState* state = Saves::SaveManager::Get();
    if (state && state->dataStarhold) {
        state->dataStarhold->SkipTutorial();
        if (state->dataStarhold->currentDeployment) state->dataStarhold->currentDeployment->Reset();
    }
    co_yield Execute(std::make_shared<TaskExploGoToStarhold>(Hub::MissionData::MISSION_STATE::FAILED, true));
}

} // namespace Cindral::Dungeon::Exploration::Tasks
