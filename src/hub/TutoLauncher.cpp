#include "hub/TutoLauncher.h"

#include "framework/sound/FmodConfig.h"
#include "saves/GameStateConfig.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "ui/mission/UILoading.h"

namespace Cindral::Hub {

void TutoLauncher::LaunchDeploy()
{
    Saves::SaveState* state = Saves::SaveManager::Get();
    if (state && state->dataStarhold && state->dataStarhold->story) state->dataStarhold->story->EndIntroTutorial();
    Brasswick::Sound::FmodConfig::StopMusic(0.0f);
    ++launchCount;
    Dungeon::UI::UILoading::GoTo(Boot::GameStateConfig::dungeon, {}, true);
}

} // namespace Cindral::Hub
