/*
 * Links an interpreter to the provider's input events and routes each raw code to at most one
 * callback per kind. Setup comes first, as it fills the callback maps; Enable then subscribes the
 * two handlers and Disable removes them. An incoming code passes the over-UI check, is looked up
 * in the map for its kind and, if bound, runs its callback.
 */
#include "framework/input/InputInterpreter.h"

#include "framework/input/InputContext.h"
#include "framework/input/InputProvider.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace Brasswick::Input {

namespace {

[[noreturn]] void ThrowSecondCallback(const InputClass& type, const char* kind, InputEnum::RAW raw)
{
    std::string message = "[InputManager] ";
    message += type.Name();
    message += " already has an ";
    message += kind;
    message += " callback for the raw code ";
    message += std::to_string(static_cast<int>(raw));
    throw std::invalid_argument(message);
}

} // namespace

void InputInterpreter::Setup(InputContext* owner)
{
    context = owner;
    SetupBindings();
}

void InputInterpreter::Enable()
{
    Reset();
    const InputProvider::ActionHandler action(this, &InputInterpreter::OnInputAction);
    const InputProvider::RangeHandler range(this, &InputInterpreter::OnInputRange);
    // Unlisten removes one subscription, so without this a second Enable would leave a handler
    // behind after a single Disable.
    InputProvider::OnInputAction.Unlisten(action);
    InputProvider::OnInputRange.Unlisten(range);
    InputProvider::OnInputAction.Listen(action);
    InputProvider::OnInputRange.Listen(range);
    EnableDependencies();
}

void InputInterpreter::Disable()
{
    // A freshly built handler works here because delegates compare by object and method.
    InputProvider::OnInputAction.Unlisten(InputProvider::ActionHandler(this, &InputInterpreter::OnInputAction));
    InputProvider::OnInputRange.Unlisten(InputProvider::RangeHandler(this, &InputInterpreter::OnInputRange));
    DisableDependencies();
}

void InputInterpreter::Destroy()
{
    CleanEvents();
    Reset();
    // The provider subscriptions are not touched here; with both maps empty, a later call finds no
    // callback and returns.
    actionCallbacks.clear();
    rangeCallbacks.clear();
}

void InputInterpreter::AddActionCallback(InputEnum::RAW inputRaw, ActionCallback callback)
{
    // Checked first because emplace would silently keep the old callback and drop the new one.
    if (actionCallbacks.contains(inputRaw)) {
        ThrowSecondCallback(type, "action", inputRaw);
    }
    actionCallbacks.emplace(inputRaw, std::move(callback));
}

void InputInterpreter::AddRangeCallback(InputEnum::RAW inputRaw, RangeCallback callback)
{
    if (rangeCallbacks.contains(inputRaw)) {
        ThrowSecondCallback(type, "range", inputRaw);
    }
    rangeCallbacks.emplace(inputRaw, std::move(callback));
}

InputInterpreter* InputInterpreter::CheckUnderUi()
{
    checkUnderUi = true;
    // The recursion ends because AddInterpreter refuses cycles. The dependencies must already be
    // in the context, or Get throws.
    for (InputInterpreter* dependency : Dependencies()) {
        dependency->CheckUnderUi();
    }
    return this;
}

std::vector<InputInterpreter*> InputInterpreter::Dependencies()
{
    std::vector<InputInterpreter*> found;
    if (!context) {
        return found;
    }
    for (const InputClass& dependency : GetDependencies()) {
        found.push_back(context->Get(dependency));
    }
    return found;
}

void InputInterpreter::OnInputAction(InputEnum::RAW raw, bool overUi)
{
    if (overUi && !checkUnderUi) {
        return;
    }
    const auto found = actionCallbacks.find(raw);
    // An empty callback still occupies its code; the second test skips it, as calling it would
    // throw std::bad_function_call.
    if (found != actionCallbacks.end() && found->second) {
        // A copy: the callback may clear this interpreter's bindings while it runs.
        const ActionCallback callback = found->second;
        callback();
    }
}

void InputInterpreter::OnInputRange(InputEnum::RAW raw, float value, bool overUi)
{
    if (overUi && !checkUnderUi) {
        return;
    }
    const auto found = rangeCallbacks.find(raw);
    if (found != rangeCallbacks.end() && found->second) {
        const RangeCallback callback = found->second;
        callback(value);
    }
}

} // namespace Brasswick::Input
