#pragma once

#include "blackbox/Step.h"
#include "framework/input/InputManager.h"
#include "platform/core/Log.h"

#include <cstddef>
#include <cstdint>
#include <exception>

namespace Cindral::Dungeon::Blackbox::Steps {

// Puts the input context of class T into an input slot when it starts; done at once. Without
// an input manager nothing changes.
template <class T>
class StepInputContext : public Step {
public:
    explicit StepInputContext(std::int32_t contextIndex) : contextIndex(contextIndex) {}

protected:
    void Start() override
    {
        // A slot outside 0..3 or a class the configuration lacks is the input manager's error,
        // logged; the step still ends.
        try {
            const auto slot = contextIndex < 0 ? Brasswick::Input::InputManager::SLOT_COUNT
                                               : static_cast<std::size_t>(contextIndex);
            Brasswick::Input::InputManager::SetContext<T>(slot);
        } catch (const std::exception& error) {
            Brasswick::Engine::Log::Error(error.what());
        }
    }
    void End() override {}

private:
    std::int32_t contextIndex;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
