/*
 * Opens the canticle window from exploration and holds the task open until a close is requested.
 * Execute queues the opening sound, the window and its input context, then waits frame by frame on
 * the close flag. Activate connects the close input to OnCanticleCloseTriggered, which queues the
 * closing step and raises that flag; Deactivate and the destructor disconnect it. The subscribed
 * flag records whether the delegate is currently wired.
 */
#include "tasks/battle/TaskExploCanticleView.h"

#include "blackbox/StandInCalls.h"
#include "blackbox/StepFmodEventPlayOneShot.h"
#include "blackbox/StepInputContext.h"
#include "framework/Delegates/Delegate.h"
#include "framework/Utils/CustomWaitForNextFrame.h"
#include "framework/Utils/ListExtensions.h"
#include "framework/input/InputManager.h"
#include "hub/Canticle.h"
#include "platform/core/Log.h"
#include "tasks/exploration/DungeonManager.h"
#include "timelines/StepUICanticleClose.h"
#include "timelines/StepUICanticleShow.h"
#include "ui/input/InputContextUICanticle.h"
#include "ui/input/InputInterpreterUICanticle.h"

#include <exception>
#include <string>
#include <utility>

namespace Cindral::Dungeon::Battle::Tasks {

TaskExploCanticleView::TaskExploCanticleView(std::vector<std::shared_ptr<Hub::Canticle>> canticles)
    : canticles(std::move(canticles))
{
}

TaskExploCanticleView::~TaskExploCanticleView()
{
    // The delegate holds a raw pointer to this task, so it must be unwired before the task is
    // gone.
    if (subscribed) Subscribe(false);
}

bool TaskExploCanticleView::Subscribe(bool add)
{
    using Brasswick::Input::InputManager;
    UI::InputInterpreterUICanticle* picker = nullptr;
    if (InputManager::IsInitialized()) {
        try {
            picker = InputManager::Get<UI::InputContextUICanticle, UI::InputInterpreterUICanticle>();
        } catch (const std::exception&) {
            // A failed lookup counts as a missing input, the same as an input manager that is not
            // initialised.
            picker = nullptr;
        }
    }
    // True only when adding and an interpreter was found; a removal leaves it false even if the
    // interpreter has gone.
    subscribed = add && picker;
    if (!picker) return false;
    picker->OnCanticleCloseTriggered.Wire(add, Brasswick::Delegates::Delegate<>(this, &TaskExploCanticleView::OnCanticleCloseTriggered));
    return true;
}

void TaskExploCanticleView::Activate()
{
    if (active) return;
    active = true;
    if (!Subscribe(true)) {
        // Nothing could ever close it: the view ends as soon as it opens.
        Brasswick::Engine::Log::Error("[TaskExploCanticleView] no InputContextUICanticle: the canticle view closes at once");
        close = true;
    }
}

void TaskExploCanticleView::Deactivate()
{
    if (!active) return;
    active = false;
    if (subscribed) Subscribe(false);
    AppendStep(std::make_shared<Timelines::StepUICanticleClose>());
}

void TaskExploCanticleView::OnCanticleCloseTriggered()
{
    // A second trigger in the same opening, or one after deactivation, queues nothing.
    if (!active || close) return;
    AppendStep(std::make_shared<Timelines::StepUICanticleClose>());
    close = true;
}

Brasswick::Engine::Routine TaskExploCanticleView::Execute()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("TaskExploCanticleView " + std::to_string(canticles.size()));
    AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShot>(kSoundOpen));
    // The mission's own list is reordered; the window shows the list the view was given.
    Brasswick::Utils::ListExtensions::Shuffle(Exploration::DungeonManager::canticles);
    AppendStep(std::make_shared<Timelines::StepUICanticleShow>(canticles));
    AppendStep(std::make_shared<Blackbox::Steps::StepInputContext<UI::InputContextUICanticle>>(0));
    while (!close) co_yield Brasswick::Utils::CustomWaitForNextFrame();
}

} // namespace Cindral::Dungeon::Battle::Tasks
