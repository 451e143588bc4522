/*
 * Runs the end of a won mission in a fixed order: panel, achievements, dialog, notification, then
 * departure. Showing and hiding the panel is left to the base class, and the two helpers below
 * read the save and the canticle list for the achievement conditions.
 */
#include "tasks/exploration/TaskExploVictory.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/StepUnlockAchievement.h"
#include "entities/StoryLibrary.h"
#include "framework/Platform/AchievementConfig.h"
#include "hub/Mission.h"
#include "hub/MissionData.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/TaskExploEndingVictory.h"
#include "tasks/exploration/TaskExploGoToStarhold.h"

#include <string>
#include <vector>

namespace Cindral::Dungeon::Exploration::Tasks {

namespace {

// A missing save or story counts as no mission done. The answer depends on the list still lacking
// the current mission, so it has to be asked before this victory is recorded there.
bool NoMissionDoneYet()
{
    const auto* save = Saves::SaveManager::Get();
    // The conditional yields a temporary, which the const reference keeps alive until the function
    // returns.
    const auto& story = save && save->dataStarhold ? save->dataStarhold->story : nullptr;
    return !story || story->GetMissionsDone().empty();
}

// A missing list gives 0, the same as an empty one, and so qualifies for the achievement without
// canticles.
int CanticlesUsed()
{
    return DungeonManager::canticlesUsed ? static_cast<int>(DungeonManager::canticlesUsed->size()) : 0;
}

} // namespace

Brasswick::Engine::Routine TaskExploVictory::Execute()
{
    // A copy of the shared pointer, so the mission stays alive across the yields even if
    // DungeonManager moves on to another.
    const std::shared_ptr<Hub::Mission> mission = DungeonManager::mission;
    // Read into locals first: the routines take their own copies.
    const bool hidden = mission && mission->missionSuccessHide;
    std::string text;
    std::vector<std::string> dialog;
    if (mission) {
        text = mission->missionSuccess;
        dialog = mission->successDialog;
    }
    co_yield ShowAndWait(mission, hidden, text, true);

    // A developer test unlocks nothing on the player's account.
    const bool counts = DungeonManager::testMod == DungeonManager::TEST_MOD::NONE && !(mission && mission->isTutorial);
    if (counts) {
        using Brasswick::Platform::AchievementConfig;
        // The two conditions are independent: a first victory with no canticle used queues both
        // unlocks.
        if (NoMissionDoneYet()) AppendStep(std::make_shared<Blackbox::Steps::StepUnlockAchievement>(AchievementConfig::ACH_BASE_1()));
        if (CanticlesUsed() == 0) AppendStep(std::make_shared<Blackbox::Steps::StepUnlockAchievement>(AchievementConfig::ACH_BASE_10()));
    }

    co_yield HideAndTell(dialog);

    // Invoked before the branch below, so listeners hear of the victory on the ending route as
    // well as on the way to the hub.
    OnMissionVictory.Invoke(mission, CanticlesUsed());

    const auto* story = Entities::StoryLibrary::Instance();
    if (mission && story && story->lordVelkhorMission == mission) {
        Blackbox::BlackboxManager::StartCleanTask(std::make_shared<TaskExploEndingVictory>());
        // The ending takes over from here; without this return the trip to the hub would be
        // started as well.
        co_return;
    }
    co_yield Task::Execute(std::make_shared<TaskExploGoToStarhold>(Hub::MissionData::MISSION_STATE::SUCCESS, true));
}

} // namespace Cindral::Dungeon::Exploration::Tasks
