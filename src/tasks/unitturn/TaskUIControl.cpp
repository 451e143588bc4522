/*
 * Marks the unit by a step in Execute and unmarks it by another in Deactivate, while the click
 * handler hangs on the UI interpreter of TContext from Activate to Deactivate. The destructor
 * drops only the handler and appends no step. A click travels through OnBtnNodePlayableClicked to
 * SelectNode, which ends at once.
 */
#include "tasks/unitturn/TaskUIControl.h"

#include "entities/INodeControllable.h"
#include "entities/INodePlayable.h"
#include "framework/input/InputManager.h"
#include "timelines/StepUICharactersSelect.h"
#include "timelines/StepUICharactersUnSelect.h"
#include "ui/input/InputContextControlSkill.h"
#include "ui/input/InputContextControlUnit.h"
#include "ui/input/InputInterpreterUI.h"

#include <memory>

namespace Cindral::Dungeon::UnitTurn::Tasks {

template <class TContext>
TaskUIControl<TContext>::~TaskUIControl()
{
    // A pass dropped without its Deactivate must not leave its handler behind.
    if (subscribed) Subscribe(false);
}

template <class TContext>
Brasswick::Engine::Routine TaskUIControl<TContext>::Execute()
{
    AppendStep(std::make_shared<Timelines::StepUICharactersSelect>(nodePlayable));
    co_return;
}

template <class TContext>
void TaskUIControl<TContext>::Subscribe(bool add)
{
    subscribed = add;
    using Brasswick::Input::InputManager;
    if (!InputManager::IsInitialized()) return;
    auto* ui = InputManager::Get<TContext, UI::InputInterpreterUI>();
    if (!ui) return;
    // Remove needs a handler equal to the added one, hence the same object and method for both.
    const Brasswick::Delegates::Delegate<Entities::INodePlayable*> handler(this, &TaskUIControl::OnBtnNodePlayableClicked);
    if (add) {
        ui->OnBtnNodePlayableClicked.Add(handler);
    } else {
        ui->OnBtnNodePlayableClicked.Remove(handler);
    }
}

template <class TContext>
void TaskUIControl<TContext>::Activate()
{
    if (!subscribed) Subscribe(true);
}

template <class TContext>
void TaskUIControl<TContext>::Deactivate()
{
    // The flag guards just the handler; the unmark step is appended even if nothing was
    // subscribed.
    if (subscribed) Subscribe(false);
    AppendStep(std::make_shared<Timelines::StepUICharactersUnSelect>(nodePlayable));
}

template <class TContext>
void TaskUIControl<TContext>::OnBtnNodePlayableClicked(Entities::INodePlayable* unit)
{
    Task::StartBlackboxRoutine(SelectNode(unit));
}

// Control stays on the unit of the pass: choosing another unit by its portrait is not offered.
template <class TContext>
Brasswick::Engine::Routine TaskUIControl<TContext>::SelectNode(Entities::INodeControllable*)
{
    co_return;
}

// The template's bodies live in this source file, so a further context needs its own line here, or
// its users fail to link.
template class TaskUIControl<UI::InputContextControlUnit>;
template class TaskUIControl<UI::InputContextControlSkill>;

} // namespace Cindral::Dungeon::UnitTurn::Tasks
