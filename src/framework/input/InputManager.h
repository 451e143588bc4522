#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace Brasswick::Input {

class IInputTickable;
class InputConfig;
class InputProvider;

// The static input manager: ticked by its source, it lets the provider turn each frame's raw
// input into input events. The contexts and interpreters come with the input work; here it
// keeps its three parts and its four slots.
class InputManager {
public:
    static constexpr std::size_t SLOT_COUNT = 4;

    // Throws std::invalid_argument "[InputManager] There is no config" or "[InputManager]
    // There is no priovider" (sic) and keeps nothing.
    static void Initialize(IInputTickable* tickable, std::shared_ptr<InputConfig> config,
                           std::shared_ptr<InputProvider> provider);
    static void Destroy();

    static bool IsInitialized() { return tickable != nullptr; }
    static std::size_t SlotCount() { return slots; }
    static std::string ContextsToString();

private:
    static inline IInputTickable* tickable = nullptr;
    static inline std::shared_ptr<InputConfig> config;
    static inline std::shared_ptr<InputProvider> provider;
    static inline std::size_t slots = 0;
    static inline int listenerId = 0;
};

} // namespace Brasswick::Input
