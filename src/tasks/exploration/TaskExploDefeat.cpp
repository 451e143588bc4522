#include "tasks/exploration/TaskExploDefeat.h"

#include "actions/ActionINodeDungeonEventEnd.h"
#include "blackbox/BlackboxManager.h"
#include "blackbox/StandInCalls.h"
#include "blackbox/StepGameContextReset.h"
#include "blackbox/StepInputContext.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "entities/StoryLibrary.h"
#include "framework/Utils/CustomWaitForNextFrame.h"
#include "framework/input/InputContextNone.h"
#include "framework/input/InputManager.h"
#include "hub/Mission.h"
#include "hub/MissionData.h"
#include "localization/I2LocalizationManager.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/TaskExploEndingDefeat.h"
#include "tasks/exploration/TaskExploGoToStarhold.h"
#include "timelines/StepUIDungeonEventEndDialogShow.h"
#include "timelines/StepUIDungeonEventEndHide.h"
#include "timelines/StepUIDungeonEventEndShow.h"
#include "timelines/StepUIStoryMainShow.h"
#include "ui/StoryManager.h"
#include "ui/input/InputContextExploEvent.h"
#include "ui/input/InputInterpreterUIExploEvent.h"

#include <string>
#include <vector>

namespace Cindral::Dungeon::Exploration::Tasks {

TaskExploDefeat::~TaskExploDefeat()
{
    // A defeat dropped while the panel waits must not leave its handler behind.
    if (subscribed) Subscribe(false);
}

Brasswick::Engine::Routine TaskExploDefeat::Execute()
{
    Blackbox::StandInCalls::Note("TaskExploDefeat");
    if (DungeonManager::dungeonEvent) AddAction(std::make_shared<Actions::ActionINodeDungeonEventEnd>(DungeonManager::dungeonEvent));

    const std::shared_ptr<Hub::Mission> mission = DungeonManager::mission;
    if (!mission || !mission->missionFailHide) {
        AppendStep(std::make_shared<Blackbox::Steps::StepInputContext<UI::InputContextExploEvent>>(0));
        Subscribe(true);
        AppendStep(std::make_shared<Timelines::StepUIDungeonEventEndShow>());
        const std::string message = mission ? Boot::I2LocalizationManager::TranslateAndFormat(mission->missionFail) : std::string();
        AppendStep(std::make_shared<Timelines::StepUIDungeonEventEndDialogShow>(mission, message, false));
        while (!endMessageEnded) co_yield Brasswick::Utils::CustomWaitForNextFrame();
    }

    AppendStep(std::make_shared<Timelines::StepUIDungeonEventEndHide>());
    if (subscribed) Subscribe(false);
    AppendStep(std::make_shared<Blackbox::Steps::StepInputContext<Brasswick::Input::InputContextNone>>(0));
    AppendStep(std::make_shared<Blackbox::Steps::StepGameContextReset>());

    if (mission && !mission->failDialog.empty()) {
        std::vector<UI::StoryManager::StoryMessage> messages;
        messages.reserve(mission->failDialog.size());
        for (const auto& term : mission->failDialog) {
            UI::StoryManager::StoryMessage line;
            line.text = term;
            messages.push_back(std::move(line));
        }
        AppendStep(std::make_shared<Timelines::StepUIStoryMainShow>(std::move(messages)));
        co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    }

    const auto& used = DungeonManager::canticlesUsed;
    OnMissionDefeat.Invoke(mission, used ? static_cast<int>(used->size()) : 0);

    const auto* story = Entities::StoryLibrary::Instance();
    if (mission && story && story->lordVelkhorMission == mission) {
        Blackbox::BlackboxManager::StartCleanTask(std::make_shared<TaskExploEndingDefeat>());
        co_return;
    }
    co_yield Execute(std::make_shared<TaskExploGoToStarhold>(Hub::MissionData::MISSION_STATE::FAILED, true));
}

void TaskExploDefeat::OnDialogEventEndActionTriggered() { endMessageEnded = true; }

void TaskExploDefeat::Subscribe(bool add)
{
    subscribed = add;
    using Brasswick::Input::InputManager;
    if (!InputManager::IsInitialized()) return;
    auto* context = InputManager::Get<UI::InputContextExploEvent>();
    auto* screen = context ? context->Get<UI::InputInterpreterUIExploEvent>() : nullptr;
    if (!screen) return;
    screen->OnDialogEventEndActionTriggered.Wire(add, Brasswick::Delegates::Delegate<>(this, &TaskExploDefeat::OnDialogEventEndActionTriggered));
}

} // namespace Cindral::Dungeon::Exploration::Tasks
