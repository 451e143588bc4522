/*
 * Stops the music, reports the game over and queues the switch to the defeat ending as a step, so
 * the routine ends without waiting for that step itself.
 */
#include "tasks/exploration/TaskExploEndingDefeat.h"

#include "framework/Platform/IPlatform.h"
#include "framework/Platform/Platform.h"
#include "framework/sound/FmodConfig.h"
#include "tasks/exploration/DungeonManager.h"
#include "timelines/StepUILoadingGoToEndingDefeat.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskExploEndingDefeat::Execute()
{
    Brasswick::Sound::FmodConfig::StopMusic(3.0f);
    // A developer test start is no campaign: nothing to report.
    if (DungeonManager::testMod == DungeonManager::TEST_MOD::NONE) {
        // Without a platform the report is skipped and the ending still follows.
        if (auto platform = Brasswick::Platform::Platform::Get()) platform->AnalyticsGameOver(ANALYTICS_REASON);
    }
    AppendStep(std::make_shared<Timelines::StepUILoadingGoToEndingDefeat>());
    co_return;
}

} // namespace Cindral::Dungeon::Exploration::Tasks
