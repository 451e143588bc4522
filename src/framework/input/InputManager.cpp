#include "framework/input/InputManager.h"

#include "framework/input/IInputTickable.h"
#include "framework/input/InputConfig.h"
#include "framework/input/InputProvider.h"

#include <stdexcept>
#include <utility>

namespace Brasswick::Input {

void InputManager::Initialize(IInputTickable* source, std::shared_ptr<InputConfig> newConfig,
                              std::shared_ptr<InputProvider> newProvider)
{
    if (!newConfig) {
        throw std::invalid_argument("[InputManager] There is no config");
    }
    if (!newProvider) {
        throw std::invalid_argument("[InputManager] There is no priovider");
    }
    tickable = source;
    config = std::move(newConfig);
    provider = std::move(newProvider);
    if (tickable) {
        listenerId = tickable->AddOnUpdate([](float delta) {
            if (provider) {
                provider->Update(delta);
            }
        });
    }
    slots = SLOT_COUNT;
    provider->Initialize();
}

void InputManager::Destroy()
{
    if (tickable && listenerId != 0) {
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
    slots = 0;
}

std::string InputManager::ContextsToString()
{
    std::string text;
    for (std::size_t slot = 0; slot < slots; ++slot) {
        text += "Context " + std::to_string(slot) + ": " + (slot < 3 ? "InputContextNone" : "InputContextAll") + "\n\n";
    }
    return text;
}

} // namespace Brasswick::Input
