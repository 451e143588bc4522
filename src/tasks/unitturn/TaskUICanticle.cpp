/*
 * Hooks the control context's prayer-power button between Activate and Deactivate, and answers a
 * press with a routine that runs two tasks in turn. The handler only starts that routine, which
 * reads the mission state from DungeonManager and nothing from this object. The subscribed flag
 * keeps the hook single, however often Activate is called.
 */
#include "tasks/unitturn/TaskUICanticle.h"

#include "blackbox/BlackboxManager.h"
#include "framework/input/InputManager.h"
#include "hub/Canticle.h"
#include "hub/Mission.h"
#include "tasks/battle/TaskBattleTurnEntityExecuteCurrent.h"
#include "tasks/battle/TaskCanticleChoose.h"
#include "tasks/exploration/DungeonManager.h"
#include "ui/input/InputContextControlUnit.h"
#include "ui/input/InputInterpreterUICanticle.h"

#include <algorithm>
#include <memory>

namespace Cindral::Dungeon::UnitTurn::Tasks {

TaskUICanticle::~TaskUICanticle()
{
    // A pass dropped without its Deactivate must not leave its handler behind.
    if (subscribed) Subscribe(false);
}

bool TaskUICanticle::CanExecute()
{
    // With no mission set, the button is allowed.
    const auto& mission = Exploration::DungeonManager::mission;
    return !(mission && mission->isTutorial);
}

Brasswick::Engine::Routine TaskUICanticle::Execute()
{
    co_return;
}

void TaskUICanticle::Subscribe(bool add)
{
    // Set before the early returns, so the flag holds what was asked for even when there is no
    // input manager or button to reach.
    subscribed = add;
    using Brasswick::Input::InputManager;
    if (!InputManager::IsInitialized()) return;
    auto* button = InputManager::Get<UI::InputContextControlUnit, UI::InputInterpreterUICanticle>();
    if (!button) return;
    // Built from the same object and method both times, so that Remove can match what Add put in.
    const Brasswick::Delegates::Delegate<> handler(this, &TaskUICanticle::OnOpenCanticle);
    if (add) {
        button->OnCanticleOpenTriggered.Add(handler);
    } else {
        button->OnCanticleOpenTriggered.Remove(handler);
    }
}

void TaskUICanticle::Activate()
{
    if (!subscribed) Subscribe(true);
}

void TaskUICanticle::Deactivate()
{
    if (subscribed) Subscribe(false);
}

void TaskUICanticle::OnOpenCanticle()
{
    Task::StartBlackboxRoutine(OpenCanticle());
}

Brasswick::Engine::Routine TaskUICanticle::OpenCanticle()
{
    using Exploration::DungeonManager;
    Battle::Tasks::TaskCanticleChoose::Canticles unused;
    // Keeps the mission's order. With powers A, B and C and B used, A and C are offered; with no
    // used list, all three are.
    for (const auto& canticle : DungeonManager::canticles) {
        const bool used = DungeonManager::canticlesUsed &&
                          std::find(DungeonManager::canticlesUsed->begin(), DungeonManager::canticlesUsed->end(),
                                    canticle) != DungeonManager::canticlesUsed->end();
        if (!used) unused.push_back(canticle);
    }
    auto choose = std::make_shared<Battle::Tasks::TaskCanticleChoose>(std::move(unused), true);
    choose->SetBaseCanticle(true);
    // The choice has to end before the current entry is started over.
    co_yield Blackbox::BlackboxManager::Execute(choose);
    co_yield Blackbox::BlackboxManager::Execute(std::make_shared<Battle::Tasks::TaskBattleTurnEntityExecuteCurrent>());
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
