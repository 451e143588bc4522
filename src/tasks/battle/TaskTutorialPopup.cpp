/*
 * Queues one tutorial popup as a timeline step, then keeps its coroutine waiting until the popup's
 * end callback sets tutoEnded. The step's start callback holds the input, and Execute releases it
 * once the wait is over. FromStory builds such a task from a library dialog and the saved tutorial
 * state.
 */
#include "tasks/battle/TaskTutorialPopup.h"

#include "blackbox/StepWait.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "entities/StoryLibrary.h"
#include "framework/input/InputContextNone.h"
#include "framework/input/InputManager.h"
#include "platform/core/Log.h"
#include "platform/routines/WaitUntil.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "timelines/StepUITutorialPopup.h"
#include "ui/StoryDialog.h"

namespace Cindral::Dungeon::Battle::Tasks {

namespace {
using Brasswick::Input::InputManager;
} // namespace

TaskTutorialPopup::TaskTutorialPopup(POSITION position, std::vector<Message> messages, State state, float wait)
    : position(position), messages(std::move(messages)), state(std::move(state)), wait(wait)
{
}

std::shared_ptr<TaskTutorialPopup> TaskTutorialPopup::FromStory(Dialog dialog, StoryState state, const char* name,
                                                                POSITION position, float wait)
{
    std::vector<Message> messages;
    // A missing dialog leaves the list empty, which Execute treats as nothing to show.
    if (const auto* found = Entities::StoryLibrary::DialogOrWarn(dialog, "[TaskTutorialPopup]", name, "; no popup")) messages = found->messages;
    State saved;
    const Saves::SaveState* save = Saves::SaveManager::Get();
    if (save && save->dataStarhold && save->dataStarhold->story) saved = save->dataStarhold->story.get()->*state;
    return std::make_shared<TaskTutorialPopup>(position, std::move(messages), std::move(saved), wait);
}

void TaskTutorialPopup::HoldInput() { input.Hold(); }

// Also reached after a declined popup, when HoldInput never ran, so Release has to accept that
// nothing is held.
void TaskTutorialPopup::RestoreInput()
{
    input.Release();
    // The tutorial layer is the popup's: it takes it away itself a frame after its end.
}

Brasswick::Engine::Routine TaskTutorialPopup::Execute()
{
    if (!state || state->isEnded || messages.empty() || messages.front().text.empty()) co_return;
    // Clears the result of an earlier run, which would otherwise end the wait below at once.
    tutoEnded = false;
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    if (wait > 0.0f) AppendStep(std::make_shared<Blackbox::Steps::StepWait>(wait));

    // The box behind self is owned by the task alone, so lock() gives null once the task is
    // destroyed and a late callback does nothing. Capturing a plain this would leave it dangling.
    const std::weak_ptr<TaskTutorialPopup*> me = self;
    auto popup = std::make_shared<Timelines::StepUITutorialPopup>(position, messages, state, [me] {
        if (const auto task = me.lock()) (*task)->OnTutoEnd();
    });
    // The input is held only for a popup that opens: one whose state ended before its turn
    // declines, and the step calls back at once.
    const State opening = state;
    popup->SetStepStarted([me, opening] {
        const auto task = me.lock();
        if (task && !opening->isEnded) (*task)->HoldInput();
    });
    AppendStep(popup);

    // The callback may have set the flag before this wait begins; the condition then already
    // holds.
    co_yield std::make_shared<Brasswick::Engine::WaitUntil>([this] { return tutoEnded; });
    RestoreInput();
}

} // namespace Cindral::Dungeon::Battle::Tasks
