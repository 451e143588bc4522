/*
 * Chooses the victory ending from the missions the saved campaign has done, then reports and
 * rewards it. Execute settles three things together, the reported reason, the victory type and the
 * loading step, and hands the type to CheckVictoryAchievements. That method adds what the
 * campaign's start options earn. Both read the campaign through one helper and work by appending
 * steps, so the order of the calls is the order in which the steps are queued.
 */
#include "tasks/exploration/TaskExploEndingVictory.h"

#include "blackbox/StepUnlockAchievement.h"
#include "entities/StoryLibrary.h"
#include "framework/Platform/AchievementConfig.h"
#include "framework/Platform/IPlatform.h"
#include "framework/Platform/Platform.h"
#include "framework/sound/FmodConfig.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/exploration/DungeonManager.h"
#include "timelines/StepUILoadingGoToEndingVictory.h"
#include "timelines/StepUILoadingGoToEndingVictoryMalvessa.h"
#include "timelines/StepUILoadingGoToEndingVictoryTeloran.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Exploration::Tasks {

namespace {

// Null without a save or a campaign in it. The save keeps ownership, so the pointer is fetched
// anew for each use and not stored.
const Saves::SaveDataStarhold* Campaign()
{
    const Saves::SaveState* save = Saves::SaveManager::Get();
    return save ? save->dataStarhold.get() : nullptr;
}

// Every mission of the list is done in the campaign; an empty list is.
bool AllDone(const std::vector<std::shared_ptr<Hub::Mission>>& missions)
{
    const Saves::SaveDataStarhold* campaign = Campaign();
    const Saves::SaveDataStarholdStory* story = campaign ? campaign->story.get() : nullptr;
    for (const auto& mission : missions) {
        // A missing story fails at the first mission, so without a campaign a list with entries is
        // not done.
        if (!story || !story->IsMissionDone(mission.get())) return false;
    }
    return true;
}

} // namespace

Brasswick::Engine::Routine TaskExploEndingVictory::Execute()
{
    Brasswick::Sound::FmodConfig::StopMusic(3.0f);

    const auto* library = Entities::StoryLibrary::Instance();
    const char* reason = "victory_default";
    VICTORY_TYPE type = VICTORY_TYPE::NORMAL;
    std::shared_ptr<Blackbox::Steps::IStep> step;
    // The order decides when both lists are done: Malvessa's is asked first and Teloran's is then
    // not looked at. Without the library both tests fail and the default ending is taken.
    if (library && AllDone(library->malvessaMissions)) {
        reason = "victory_malvessa";
        type = VICTORY_TYPE::MALVESSA;
        step = std::make_shared<Timelines::StepUILoadingGoToEndingVictoryMalvessa>();
    } else if (library && AllDone(library->teloranMissions)) {
        reason = "victory_teloran";
        type = VICTORY_TYPE::TELORAN;
        step = std::make_shared<Timelines::StepUILoadingGoToEndingVictoryTeloran>();
    } else {
        step = std::make_shared<Timelines::StepUILoadingGoToEndingVictory>();
    }

    // A developer test start is no campaign: nothing to report or unlock.
    if (DungeonManager::testMod == DungeonManager::TEST_MOD::NONE) {
        if (auto platform = Brasswick::Platform::Platform::Get()) platform->AnalyticsGameOver(reason);
        CheckVictoryAchievements(type);
    }
    // Queued last, so the unlock steps appended above stand before the switch to the ending.
    AppendStep(std::move(step));
    co_return;
}

// Collects the earned achievements first and appends their steps in one loop at the end. A TELORAN
// victory on HARD with ironman on, and no other option matching, queues 23, 25 and 33 in that
// order.
void TaskExploEndingVictory::CheckVictoryAchievements(VICTORY_TYPE type)
{
    using Brasswick::Platform::AchievementConfig;
    using Brasswick::Platform::PlatformAchievement;
    using DIFFICULTY = Saves::SaveDataStarholdSettings::DIFFICULTY;
    // Holds addresses, so the config's accessors must return references to objects that outlive
    // this call.
    std::vector<const PlatformAchievement*> unlocked;
    if (type == VICTORY_TYPE::MALVESSA) unlocked.push_back(&AchievementConfig::ACH_BASE_24());
    if (type == VICTORY_TYPE::TELORAN) unlocked.push_back(&AchievementConfig::ACH_BASE_23());

    const Saves::SaveDataStarhold* campaign = Campaign();
    // Without campaign settings just the ending's own achievement is left to unlock.
    if (Saves::SaveDataStarholdSettings* settings = campaign ? campaign->settings.get() : nullptr) {
        const DIFFICULTY difficulty = settings->StartDifficulty();
        // The harder level also earns the lower one's achievement: IMPOSSIBLE gives 25 and 26,
        // HARD gives 25 alone.
        if (difficulty == DIFFICULTY::IMPOSSIBLE) {
            unlocked.push_back(&AchievementConfig::ACH_BASE_25());
            unlocked.push_back(&AchievementConfig::ACH_BASE_26());
        }
        if (difficulty == DIFFICULTY::HARD) unlocked.push_back(&AchievementConfig::ACH_BASE_25());
        // From here on the tests are independent of each other and of the difficulty, so one
        // victory can earn several.
        if (settings->StartAvailableWeapon() == 2) unlocked.push_back(&AchievementConfig::ACH_BASE_29());
        if (!settings->StartAoeWeapon()) unlocked.push_back(&AchievementConfig::ACH_BASE_30());
        if (settings->StartNoctrineStart() < 1) unlocked.push_back(&AchievementConfig::ACH_BASE_31());
        if (settings->StartCanticle() < 1) unlocked.push_back(&AchievementConfig::ACH_BASE_32());
        if (settings->IronmanMod()) unlocked.push_back(&AchievementConfig::ACH_BASE_33());
        if (settings->Permadeath()) unlocked.push_back(&AchievementConfig::ACH_BASE_34());
        if (settings->SchismarDlc()) unlocked.push_back(&AchievementConfig::ACH_BASE_35());
    }
    for (const PlatformAchievement* achievement : unlocked) {
        AppendStep(std::make_shared<Blackbox::Steps::StepUnlockAchievement>(*achievement));
    }
}

} // namespace Cindral::Dungeon::Exploration::Tasks
