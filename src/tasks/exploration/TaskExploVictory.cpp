#include "tasks/exploration/TaskExploVictory.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/StepGameContextReset.h"
#include "blackbox/StepInputContext.h"
#include "blackbox/StepUnlockAchievement.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "entities/StoryLibrary.h"
#include "framework/Platform/AchievementConfig.h"
#include "framework/Utils/CustomWaitForNextFrame.h"
#include "framework/input/InputContextNone.h"
#include "framework/input/InputManager.h"
#include "hub/Mission.h"
#include "hub/MissionData.h"
#include "localization/I2LocalizationManager.h"
#include "platform/core/Log.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/TaskExploEndingVictory.h"
#include "tasks/exploration/TaskExploGoToStarhold.h"
#include "timelines/StepUIDungeonEventEndDialogShow.h"
#include "timelines/StepUIDungeonEventEndHide.h"
#include "timelines/StepUIDungeonEventEndShow.h"
#include "timelines/StepUIStoryMainShow.h"
#include "ui/StoryManager.h"
#include "ui/input/InputContextExploEvent.h"
#include "ui/input/InputInterpreterUIExploEvent.h"

#include <vector>

namespace Cindral::Dungeon::Exploration::Tasks {

namespace {

bool NoMissionDoneYet()
{
    const auto* save = Saves::SaveManager::Get();
    const auto& story = save && save->dataStarhold ? save->dataStarhold->story : nullptr;
    return !story || story->GetMissionsDone().empty();
}

int CanticlesUsed()
{
    return DungeonManager::canticlesUsed ? static_cast<int>(DungeonManager::canticlesUsed->size()) : 0;
}

} // namespace

void TaskExploVictory::OnDialogEventEndActionTriggered()
{
    endMessageEnded = true;
}

void TaskExploVictory::Subscribe(bool add)
{
    using Brasswick::Input::InputManager;
    if (!InputManager::IsInitialized()) return;
    auto* context = InputManager::Get<UI::InputContextExploEvent>();
    auto* screen = context ? context->Get<UI::InputInterpreterUIExploEvent>() : nullptr;
    if (!screen) return;
    screen->OnDialogEventEndActionTriggered.Wire(
        add, Brasswick::Delegates::Delegate<>(this, &TaskExploVictory::OnDialogEventEndActionTriggered));
    subscribed = add;
}

Brasswick::Engine::Routine TaskExploVictory::Execute()
{
    const std::shared_ptr<Hub::Mission> mission = DungeonManager::mission;
    if (!mission || !mission->missionSuccessHide) {
        AppendStep(std::make_shared<Blackbox::Steps::StepInputContext<UI::InputContextExploEvent>>(0));
        endMessageEnded = false;
        Subscribe(true);
        AppendStep(std::make_shared<Timelines::StepUIDungeonEventEndShow>());
        const std::string message = mission ? Boot::I2LocalizationManager::TranslateAndFormat(mission->missionSuccess) : std::string();
        AppendStep(std::make_shared<Timelines::StepUIDungeonEventEndDialogShow>(mission, message, true));
        if (subscribed) {
            while (!endMessageEnded) co_yield Brasswick::Utils::CustomWaitForNextFrame();
        } else {
            // Nobody could ever press continue: waiting would hold the mission for good.
            Brasswick::Engine::Log::Error(
                "[TaskExploVictory] no exploration event input to continue the success panel with; the victory goes on");
            co_yield Blackbox::WaitUntilTimelineEmpty::Default;
        }
    }

    // A developer test unlocks nothing on the player's account.
    const bool counts = DungeonManager::testMod == DungeonManager::TEST_MOD::NONE && !(mission && mission->isTutorial);
    if (counts) {
        using Brasswick::Platform::AchievementConfig;
        if (NoMissionDoneYet()) AppendStep(std::make_shared<Blackbox::Steps::StepUnlockAchievement>(AchievementConfig::ACH_BASE_1()));
        if (CanticlesUsed() == 0) AppendStep(std::make_shared<Blackbox::Steps::StepUnlockAchievement>(AchievementConfig::ACH_BASE_10()));
    }

    AppendStep(std::make_shared<Timelines::StepUIDungeonEventEndHide>());
    if (subscribed) Subscribe(false);
    AppendStep(std::make_shared<Blackbox::Steps::StepInputContext<Brasswick::Input::InputContextNone>>(0));
    AppendStep(std::make_shared<Blackbox::Steps::StepGameContextReset>());

    if (mission && !mission->successDialog.empty()) {
        std::vector<UI::StoryManager::StoryMessage> messages;
        messages.reserve(mission->successDialog.size());
        for (const std::string& line : mission->successDialog) messages.push_back(UI::StoryManager::StoryMessage{.text = line});
        AppendStep(std::make_shared<Timelines::StepUIStoryMainShow>(std::move(messages)));
        co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    }

    OnMissionVictory.Invoke(mission, CanticlesUsed());

    const auto* story = Entities::StoryLibrary::Instance();
    if (mission && story && story->lordVelkhorMission == mission) {
        Blackbox::BlackboxManager::StartCleanTask(std::make_shared<TaskExploEndingVictory>());
        co_return;
    }
    co_yield Task::Execute(std::make_shared<TaskExploGoToStarhold>(Hub::MissionData::MISSION_STATE::SUCCESS, true));
}

} // namespace Cindral::Dungeon::Exploration::Tasks
