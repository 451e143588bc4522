/*
 * Shows how the mission ended, waits for the player to continue, then hides the panel and tells
 * the closing dialogue. ShowOutcome picks the texts from DungeonManager's mission and runs
 * ShowAndWait, then HideAndTell. The two share the subscription: the screen's event sets
 * endMessageEnded, the loop in ShowAndWait sees it on a later frame, and HideAndTell unsubscribes
 * and resets the contexts.
 */
#include "tasks/exploration/TaskExploMissionEndPanel.h"

#include "blackbox/StepGameContextReset.h"
#include "blackbox/StepInputContext.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "framework/Utils/CustomWaitForNextFrame.h"
#include "framework/input/InputContextNone.h"
#include "framework/input/InputManager.h"
#include "hub/Mission.h"
#include "tasks/exploration/DungeonManager.h"
#include "localization/I2LocalizationManager.h"
#include "platform/core/Log.h"
#include "timelines/StepUIDungeonEventEndDialogShow.h"
#include "timelines/StepUIDungeonEventEndHide.h"
#include "timelines/StepUIDungeonEventEndShow.h"
#include "timelines/StepUIStoryMainShow.h"
#include "ui/StoryManager.h"
#include "ui/input/InputContextExploEvent.h"
#include "ui/input/InputInterpreterUIExploEvent.h"

#include <utility>

namespace Cindral::Dungeon::Exploration::Tasks {

// The wired delegate points at this task, so one destroyed while the panel is open must unwire it
// first.
TaskExploMissionEndPanel::~TaskExploMissionEndPanel()
{
    if (subscribed) Subscribe(false);
}

void TaskExploMissionEndPanel::OnDialogEventEndActionTriggered() { endMessageEnded = true; }

// The flag is cleared first and set again only after the wiring, so with no input manager, context
// or screen it stays false. ShowAndWait relies on this to know whether a press can reach it.
void TaskExploMissionEndPanel::Subscribe(bool add)
{
    using Brasswick::Input::InputManager;
    subscribed = false;
    if (!InputManager::IsInitialized()) return;
    auto* context = InputManager::Get<UI::InputContextExploEvent>();
    auto* screen = context ? context->Get<UI::InputInterpreterUIExploEvent>() : nullptr;
    if (!screen) return;
    screen->OnDialogEventEndActionTriggered.Wire(
        add, Brasswick::Delegates::Delegate<>(this, &TaskExploMissionEndPanel::OnDialogEventEndActionTriggered));
    subscribed = add;
}

Brasswick::Engine::Routine TaskExploMissionEndPanel::ShowAndWait(std::shared_ptr<Hub::Mission> mission, bool hidden,
                                                                 std::string term, bool success)
{
    // A hidden panel returns before the input context changes or anything is wired, so there is
    // nothing to wait for.
    if (hidden) co_return;
    AppendStep(std::make_shared<Blackbox::Steps::StepInputContext<UI::InputContextExploEvent>>(0));
    // Cleared before subscribing, so a press left from an earlier panel cannot close this one at
    // once.
    endMessageEnded = false;
    Subscribe(true);
    AppendStep(std::make_shared<Timelines::StepUIDungeonEventEndShow>());
    const std::string message = mission ? Boot::I2LocalizationManager::TranslateAndFormat(term) : std::string();
    AppendStep(std::make_shared<Timelines::StepUIDungeonEventEndDialogShow>(mission, message, success));
    if (!subscribed) {
        // Nobody could ever press continue: waiting would hold the mission for good.
        Brasswick::Engine::Log::Error(std::string("[") + ToString() +
                                      "] no exploration event input to continue the mission-end panel with; the mission goes on");
        // Lets the queued panel steps play out before the caller goes on to hide the panel.
        co_yield Blackbox::WaitUntilTimelineEmpty::Default;
        co_return;
    }
    while (!endMessageEnded) co_yield Brasswick::Utils::CustomWaitForNextFrame();
}

// Also runs after a hidden panel: the hide and both resets are still appended, and only the
// unsubscribing is skipped. An empty dialogue ends there without waiting for the timeline; three
// lines become three messages, told in their order.
Brasswick::Engine::Routine TaskExploMissionEndPanel::HideAndTell(std::vector<std::string> dialog)
{
    AppendStep(std::make_shared<Timelines::StepUIDungeonEventEndHide>());
    if (subscribed) Subscribe(false);
    AppendStep(std::make_shared<Blackbox::Steps::StepInputContext<Brasswick::Input::InputContextNone>>(0));
    AppendStep(std::make_shared<Blackbox::Steps::StepGameContextReset>());
    if (dialog.empty()) co_return;
    std::vector<UI::StoryManager::StoryMessage> messages;
    messages.reserve(dialog.size());
    // The mission's giver tells how it went.
    const auto& mission = DungeonManager::mission;
    const auto giver = mission ? mission->missionGiver : nullptr;
    for (const std::string& line : dialog) messages.push_back(UI::StoryManager::StoryMessage{.character = giver, .text = line});
    AppendStep(std::make_shared<Timelines::StepUIStoryMainShow>(std::move(messages)));
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
}

Brasswick::Engine::Routine TaskExploMissionEndPanel::ShowOutcome(bool success)
{
    const std::shared_ptr<Hub::Mission> mission = DungeonManager::mission;
    // Read into locals first: the routines take their own copies.
    bool hidden = false;
    std::string text;
    std::vector<std::string> dialog;
    // Success selects the hide flag, the text and the dialogue together, so they always belong to
    // the same outcome. Without a mission the panel is still shown, with an empty message, and no
    // dialogue follows.
    if (mission) {
        hidden = success ? mission->missionSuccessHide : mission->missionFailHide;
        text = success ? mission->missionSuccess : mission->missionFail;
        dialog = success ? mission->successDialog : mission->failDialog;
    }
    co_yield ShowAndWait(mission, hidden, text, success);
    co_yield HideAndTell(dialog);
}

} // namespace Cindral::Dungeon::Exploration::Tasks
