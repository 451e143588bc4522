/*
 * Shows the buttons through timeline steps and wires one set of handlers into both control
 * contexts, the unit's and the skill's. Activate and Deactivate frame the pass; between them,
 * button presses reach DelayTurn or EndTurn, which start a routine on a battle task, while the
 * gamepad handlers merely append hold steps. CanDelay is the shared rule: it sets the look of the
 * buttons at Activate and is asked anew at a press of the finish or delay button.
 */
#include "tasks/unitturn/TaskUIEndTurn.h"

#include "blackbox/BlackboxManager.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourTag.h"
#include "data/SkillContainer.h"
#include "data/SkillData.h"
#include "entities/INodeControllable.h"
#include "entities/INodeSkillableExtension.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/input/InputManager.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/ITurnEntity.h"
#include "tasks/battle/TaskBattleTurnEntityExecuteDelay.h"
#include "tasks/battle/TaskBattleTurnEntityExecuteEnd.h"
#include "tasks/battle/TurnManager.h"
#include "timelines/StepUIBtnTurnEndDisable.h"
#include "timelines/StepUIBtnTurnEndHoldStart.h"
#include "timelines/StepUIBtnTurnEndHoldStop.h"
#include "timelines/StepUIBtnTurnEndTurnShow.h"
#include "timelines/StepUIBtnTurnEndTurnStartNoMoreAction.h"
#include "timelines/StepUIBtnTurnEndTurnStopNoMoreAction.h"
#include "ui/contexts/GameContextBattleControlMe.h"
#include "ui/input/InputContextControlSkill.h"
#include "ui/input/InputContextControlUnit.h"
#include "ui/input/InputInterpreterGamepad.h"
#include "ui/input/InputInterpreterUINodeControllableAction.h"

#include <memory>

namespace Cindral::Dungeon::UnitTurn::Tasks {

namespace {

using ACTION = UI::ControllerManager::ACTION;

// The unit-control context is on the top layer: no window or overlay over it.
bool ControlOnTop()
{
    auto* context = UI::GameContextBattleControlMe::Instance();
    using Brasswick::GameSystems::Contexts::GameContextSystem;
    // A missing context or context system counts as not on top, so the gamepad handlers stay
    // quiet.
    return context && GameContextSystem::Instance() && GameContextSystem::HasContext(context, -1);
}

// Runs the task on the routine stack; static, for the button may be gone when it runs.
Brasswick::Engine::Routine RunTurnTask(std::shared_ptr<Blackbox::Tasks::ITask> task)
{
    // The task comes by value, so the routine's frame owns it until it is handed over.
    co_yield Blackbox::BlackboxManager::Execute(std::move(task));
}

} // namespace

TaskUIEndTurn::TaskUIEndTurn(Entities::INodeControllable* unit) : nodeControllable(unit) {}

TaskUIEndTurn::~TaskUIEndTurn()
{
    // A pass dropped without its Deactivate must not leave its handlers behind.
    if (subscribed) Subscribe(false);
}

bool TaskUIEndTurn::CanDelay(Entities::INodeControllable* unit)
{
    Battle::TurnManager* turns = Battle::BattleManager::turnManager;
    if (!unit || !turns || !turns->currentTurnEntity || turns->currentTurnEntity->IsDelayed()) return false;
    // One used skill is enough to refuse; a unit with no enabled skills passes.
    for (const auto& skill : unit->GetSkills().GetEnabledSkills()) {
        const Data::SkillData* data = skill ? skill->GetData() : nullptr;
        if (!data) continue;
        const Data::SkillBehaviourTag* tags = skill->GetBehaviourTag();
        const bool move = tags && tags->Has(Data::SkillBehaviourTag::TAG::MOVE);
        // The move is measured by nbUse, the rest by nbUseInTurn. A move with nbUse 0.5 refuses
        // the delay; another skill with nbUse 3 but nbUseInTurn 0 does not. A skill without tags
        // does not count as a move.
        if (move ? data->nbUse > 0.0f : data->nbUseInTurn > 0) return false;
    }
    return true;
}

Brasswick::Engine::Routine TaskUIEndTurn::Execute()
{
    co_return;
}

void TaskUIEndTurn::Subscribe(bool add)
{
    subscribed = add;
    using Brasswick::Input::InputManager;
    if (!InputManager::IsInitialized()) return;
    using Bar = UI::InputInterpreterUINodeControllableAction;
    using Pad = UI::InputInterpreterGamepad;
    using Self = TaskUIEndTurn;
    // The add flag goes through to Wire, so one list serves both subscribing and unsubscribing and
    // the two cannot drift apart. A context lacking one of the interpreters still gets the other
    // wired.
    const auto both = [&](Bar* bar, Pad* pad) {
        if (bar) {
            bar->OnBtnDelayTurnClicked.Wire(add, Brasswick::Delegates::Delegate<>(this, &Self::OnBtnDelayTurnClicked));
            bar->OnBtnFinishTurnClicked.Wire(add, Brasswick::Delegates::Delegate<>(this, &Self::OnBtnFinishTurnClicked));
            bar->OnBtnEndTurnClicked.Wire(add, Brasswick::Delegates::Delegate<>(this, &Self::OnBtnEndTurnClicked));
        }
        if (pad) {
            pad->OnDownAction.Wire(add, Brasswick::Delegates::Delegate<ACTION>(this, &Self::OnGamepadDownAction));
            pad->OnUpAction.Wire(add, Brasswick::Delegates::Delegate<ACTION>(this, &Self::OnGamepadUpAction));
        }
    };
    both(InputManager::Get<UI::InputContextControlUnit, Bar>(), InputManager::Get<UI::InputContextControlUnit, Pad>());
    both(InputManager::Get<UI::InputContextControlSkill, Bar>(), InputManager::Get<UI::InputContextControlSkill, Pad>());
}

void TaskUIEndTurn::Activate()
{
    AppendStep(std::make_shared<Timelines::StepUIBtnTurnEndTurnShow>(CanDelay(nodeControllable)));
    if (!subscribed) Subscribe(true);
    if (Entities::INodeSkillableExtension::HasNoMoreAction(nodeControllable, true)) {
        AppendStep(std::make_shared<Timelines::StepUIBtnTurnEndTurnStartNoMoreAction>());
    }
}

void TaskUIEndTurn::Deactivate()
{
    AppendStep(std::make_shared<Timelines::StepUIBtnTurnEndDisable>());
    if (subscribed) Subscribe(false);
    // Appended without asking whether Activate had started the no-more-action state.
    AppendStep(std::make_shared<Timelines::StepUIBtnTurnEndTurnStopNoMoreAction>());
}

void TaskUIEndTurn::OnBtnFinishTurnClicked()
{
    // Asked at the press, not remembered from Activate: a unit that has moved since then ends its
    // turn, even if the button was shown with the delay allowed.
    if (CanDelay(nodeControllable)) {
        DelayTurn();
    } else {
        EndTurn();
    }
}

void TaskUIEndTurn::OnBtnDelayTurnClicked()
{
    // Falls back to ending the turn once a delay is no longer allowed, just as the finish button
    // does.
    if (CanDelay(nodeControllable)) {
        DelayTurn();
    } else {
        EndTurn();
    }
}

void TaskUIEndTurn::OnBtnEndTurnClicked()
{
    EndTurn();
}

void TaskUIEndTurn::OnGamepadDownAction(ACTION action)
{
    // Only the hold step is appended here; ending the turn is left to the button events.
    if (action == ACTION::CANCEL && ControlOnTop()) AppendStep(std::make_shared<Timelines::StepUIBtnTurnEndHoldStart>());
}

void TaskUIEndTurn::OnGamepadUpAction(ACTION action)
{
    if (action == ACTION::CANCEL && ControlOnTop()) AppendStep(std::make_shared<Timelines::StepUIBtnTurnEndHoldStop>());
}

void TaskUIEndTurn::EndTurn()
{
    Task::StartBlackboxRoutine(RunTurnTask(std::make_shared<Battle::Tasks::TaskBattleTurnEntityExecuteEnd>()));
}

void TaskUIEndTurn::DelayTurn()
{
    // CanDelay is not asked here, so a caller has to ask it first, as both button handlers do.
    Task::StartBlackboxRoutine(RunTurnTask(std::make_shared<Battle::Tasks::TaskBattleTurnEntityExecuteDelay>()));
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
