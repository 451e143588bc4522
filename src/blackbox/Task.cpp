/*
 * Implements what tasks share: a parameter map, a creator text and the ways a rule reaches its
 * children, actions, effects and steps. Lane parameters flow downward: a child or an action is
 * given the keys it lacks from this task, and AppendStep passes the same map along as the fallback
 * for a lane not named. Running a child is a coroutine to be awaited, while actions and effects
 * run inside the call.
 */
#include "blackbox/Task.h"

#include "blackbox/Action.h"
#include "blackbox/BlackboxManager.h"
#include "blackbox/GameEffect.h"
#include "blackbox/IActionFactory.h"
#include "blackbox/IStep.h"
#include "blackbox/ITaskFactory.h"
#include "blackbox/IBlackboxMissionHooks.h"
#include "platform/core/Log.h"
#include "platform/routines/IRoutine.h"

#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace Cindral::Dungeon::Blackbox::Tasks {

using Brasswick::Engine::IRoutine;
using Brasswick::Engine::Log;
using Brasswick::Engine::Routine;

Task::Task() = default;

Task::~Task() = default;

std::string Task::ToString() const
{
    return BlackboxText::TypeName(typeid(*this)) + " " + AddToStringInfo() + "\ncreator:" + creator;
}

void Task::CreateBy(std::string value)
{
    creator = std::move(value);
}

void Task::Reset()
{
    customParams = BlackboxConfig::ParamMap();
}

Task& Task::AddParam(BlackboxConfig::PARAMS name, std::any param)
{
    // emplace would silently keep the old value of a duplicate key, so the clash is raised before
    // it. Only Reset removes keys, and it removes all of them.
    if (customParams.contains(name)) {
        throw std::logic_error(ToString() + ": parameter " + std::to_string(static_cast<int>(name)) +
                               " is already set");
    }
    customParams.emplace(name, std::move(param));
    return *this;
}

// child is taken by value so that the coroutine frame owns it across suspensions.
Routine Task::Execute(std::shared_ptr<ITask> child)
{
    if (!child) {
        Log::Warning("[Task] a null child task was executed; ignored");
        co_return;
    }
    // Lane settings the child lacks come from its parent.
    for (BlackboxConfig::PARAMS key : BlackboxConfig::ALL_PARAMS) {
        const auto own = customParams.find(key);
        // The test is required because AddParam throws on a key already present. With STEP_LAYER
        // at CHARACTER_2 here, a child set to CHARACTER_5 keeps it, and a child without the key
        // gets CHARACTER_2.
        if (own != customParams.end() && !child->GetCustoParams().contains(key)) {
            child->AddParam(key, own->second);
        }
    }
    if (auto factory = std::dynamic_pointer_cast<ITaskFactory>(child)) {
        // The product is dispatched through the factory, which already holds the keys inherited in
        // the loop above.
        co_yield factory->Execute(factory->GetTask());
        co_return;
    }
    co_yield BlackboxManager::Execute(std::move(child));
}

void Task::StartBlackboxRoutine(std::shared_ptr<IRoutine> routine)
{
    BlackboxManager::StartBlackboxRoutine(std::move(routine));
}

void Task::StartBlackboxRoutine(Routine routine)
{
    BlackboxManager::StartBlackboxRoutine(std::move(routine));
}

void Task::Apply(const std::shared_ptr<GameEffects::GameEffect>& gameEffect)
{
    if (!gameEffect) {
        Log::Warning("[Task] a null game effect was applied; ignored");
        return;
    }
    gameEffect->Apply();
}

std::shared_ptr<Actions::Action> Task::RunAction(std::shared_ptr<Actions::Action> action)
{
    if (!action) {
        Log::Warning("[Task] a null action was added; ignored");
        return nullptr;
    }
    for (BlackboxConfig::PARAMS key : BlackboxConfig::ALL_PARAMS) {
        const auto own = customParams.find(key);
        if (own != customParams.end() && !action->GetCustomParams().contains(key)) {
            action->AddParam(key, own->second);
        }
    }
    if (auto* factory = dynamic_cast<Actions::IActionFactory*>(action.get())) {
        // Recursion gives the product the keys it lacks from this task, follows a product that is
        // itself a factory, and turns a null product into the warning and null result above.
        return RunAction(factory->GetAction());
    }
    action->ManageGameEffects();
    action->ManageSteps();
    return action;
}

void Task::AppendStep(std::shared_ptr<Steps::IStep> step, std::optional<LAYER> layer,
                      std::optional<SUB_LAYER> subLayer)
{
    BlackboxParams::AppendStep(customParams, std::move(step), layer, subLayer);
}

void Task::AddStepError()
{
    IBlackboxMissionHooks* hooks = BlackboxManager::GetMissionHooks();
    std::shared_ptr<Steps::IStep> flash = hooks ? hooks->MakeErrorStep() : nullptr;
    if (!flash) {
        // No interface library loaded: no flash to show.
        return;
    }
    // Both are passed explicitly so that this task's own lane parameters cannot redirect the
    // flash.
    AppendStep(std::move(flash), LAYER::DEFAULT, SUB_LAYER::DEFAULT);
}

Task& Task::SetStepLayer(LAYER layer)
{
    // Stored as a LAYER, so it reads back only through GetParam<LAYER>. A second call throws.
    AddParam(BlackboxConfig::PARAMS::STEP_LAYER, layer);
    return *this;
}

Task& Task::SetStepSubLayer(SUB_LAYER subLayer)
{
    AddParam(BlackboxConfig::PARAMS::STEP_SUB_LAYER, subLayer);
    return *this;
}

} // namespace Cindral::Dungeon::Blackbox::Tasks
