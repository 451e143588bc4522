/*
 * Owns the life of the input system: it checks and stores a configuration and a provider, fills
 * four context slots, and on each tick lets the provider raise its input. All state is static, so
 * there is one manager per process. Initialize must come before slots can be set; Release undoes
 * it and is shared by Destroy and by a repeated Initialize. The slots hold raw pointers obtained
 * from the configuration, so they are emptied whenever it is let go.
 */
#include "framework/input/InputManager.h"

#include "framework/input/IInputTickable.h"
#include "framework/input/InputConfig.h"
#include "framework/input/InputContextNone.h"
#include "framework/input/InputProvider.h"

#include <stdexcept>
#include <typeindex>
#include <utility>

namespace Brasswick::Input {

namespace {

[[noreturn]] void ThrowNoConfig()
{
    throw std::invalid_argument("[InputManager] There is no config");
}

// The " + " is literal text of this message.
[[noreturn]] void ThrowUnknownContext(const InputClass& type)
{
    std::string message = "[InputManager] The context + ";
    message += type.Name();
    message += " cannot be found";
    throw std::invalid_argument(message);
}

} // namespace

void InputManager::Initialize(IInputTickable* source, std::shared_ptr<InputConfig> newConfig,
                              std::shared_ptr<InputProvider> newProvider)
{
    if (!newConfig) {
        ThrowNoConfig();
    }
    if (!newProvider) {
        throw std::invalid_argument("[InputManager] There is no priovider");
    }
    // Checked before anything changes, so a configuration without them fails cleanly rather
    // than leaving a running manager with half-filled slots.
    for (const InputClass& needed : {InputClass::Of<InputContextNone>(), newConfig->ContextAllType()}) {
        if (!newConfig->GetContext(needed)) {
            ThrowUnknownContext(needed);
        }
    }
    // Runs after every check, so a rejected call leaves the previous set-up working.
    if (isEnabled) {
        Release();
    }
    isEnabled = true;
    config = std::move(newConfig);
    provider = std::move(newProvider);
    tickable = source;
    // The tickable is optional; with null, Update runs only if other code calls it. It is kept as
    // a raw pointer, so it must stay alive until Release has unsubscribed.
    if (tickable) {
        listenerId = tickable->AddOnUpdate([](float delta) { Update(delta); });
    }
    activeContests = {};
    // Handlers already see an initialised manager, but the provider has not had its Init and the
    // slots are still null. A context they put in a slot is replaced by the lines below.
    OnInitialize.Invoke();
    provider->Init();
    for (std::size_t slot = 0; slot < 3; ++slot) {
        SetContext<InputContextNone>(slot);
    }
    SetContext(config->ContextAllType(), 3);
}

void InputManager::SetContext(const InputClass& type, std::size_t index)
{
    // This comes before the index check, so without a running manager even a bad index returns
    // quietly.
    if (!isEnabled || !config) {
        return;
    }
    if (index >= SLOT_COUNT) {
        std::string message = "[InputManager] There is no slot ";
        message += std::to_string(index);
        message += " (0 to 3)";
        throw std::invalid_argument(message);
    }
    // Looked up before the old context is disabled, so that an unknown class throws with the slot
    // untouched.
    InputContext* next = config->GetContext(type);
    if (!next) {
        ThrowUnknownContext(type);
    }
    // The old context stops before the new one starts. Setting a slot to the context it already
    // holds therefore disables and enables it again.
    if (InputContext* previous = activeContests[index]) {
        previous->Disable();
    }
    activeContests[index] = next;
    // Handlers find the new context in the slot, but it has not been enabled yet.
    OnUpdateContext.Invoke();
    next->Enable();
}

void InputManager::SetAllContexts(const std::vector<InputContext*>& contexts)
{
    if (contexts.size() > SLOT_COUNT) {
        std::string message = "[InputManager] ";
        message += std::to_string(contexts.size());
        message += " contexts for 4 slots";
        throw std::invalid_argument(message);
    }
    // Slots past the end of the list keep their contexts: a list of two touches only slots 0 and
    // 1. If a class is unknown to the configuration, the throw leaves the earlier slots already
    // changed.
    for (std::size_t slot = 0; slot < contexts.size(); ++slot) {
        if (contexts[slot]) {
            SetContext(contexts[slot]->Class(), slot);
        }
    }
}

std::vector<InputContext*> InputManager::GetAllContexts()
{
    if (!isEnabled) {
        return {};
    }
    return {activeContests.begin(), activeContests.end()};
}

bool InputManager::HasContext(const std::type_info& type)
{
    if (!isEnabled) {
        return false;
    }
    for (const InputContext* context : activeContests) {
        // Types must be equal; being derived from the requested type is not enough.
        if (context && context->Class().Type() == std::type_index(type)) {
            return true;
        }
    }
    return false;
}

InputContext* InputManager::Get(const InputClass& type)
{
    // Unlike SetContext, this throws without a configuration, so callers may use the result
    // without a null check.
    if (!config) {
        ThrowNoConfig();
    }
    InputContext* context = config->GetContext(type);
    if (!context) {
        ThrowUnknownContext(type);
    }
    return context;
}

void InputManager::CleanEvents(const InputClass& type)
{
    if (!config) {
        return;
    }
    Get(type)->CleanEvents();
}

void InputManager::CleanAllEvents()
{
    for (InputContext* context : activeContests) {
        if (context) {
            context->CleanEvents();
        }
    }
}

void InputManager::SetProviderActive(bool active)
{
    if (provider) {
        provider->SetActive(active);
    }
}

void InputManager::Update(float)
{
    if (!provider || !provider->IsActive()) {
        return;
    }
    // Held for the frame: a handler may destroy the manager while the provider raises.
    const std::shared_ptr<InputProvider> raising = provider;
    // Not used below; the copy only delays the destructor. If a handler triggers Release, the
    // Destroy calls on both objects still run at once.
    const std::shared_ptr<InputConfig> heard = config;
    raising->Update();
}

std::string InputManager::ContextsToString()
{
    std::string text;
    if (!isEnabled) {
        return text;
    }
    int counter = 0;
    for (const InputContext* context : activeContests) {
        if (!context) {
            continue;
        }
        text += "Context ";
        // Counts the contexts printed, not the slots: with only slots 0 and 2 filled, the labels
        // are 0 and 1.
        text += std::to_string(counter++);
        text += ": ";
        text += context->Class().Name();
        text += "\n";
        text += context->InterpretersToString();
        text += "\n";
    }
    return text;
}

// The order matters: events are cleaned while the slots still point at live contexts, the tick is
// unsubscribed before the provider goes, and the references are dropped last. isEnabled is left to
// the caller: Initialize sets it again, Destroy clears it.
void InputManager::Release()
{
    CleanAllEvents();
    if (tickable) {
        tickable->RemoveOnUpdate(listenerId);
    }
    listenerId = 0;
    if (config) {
        config->Destroy();
    }
    if (provider) {
        provider->Destroy();
    }
    tickable = nullptr;
    config.reset();
    provider.reset();
    activeContests = {};
}

void InputManager::Destroy()
{
    // Null checks in Release let Destroy run before Initialize or twice in a row.
    Release();
    OnInitialize.Clear();
    isEnabled = false;
}

} // namespace Brasswick::Input
