#pragma once

#include "blackbox/Step.h"
#include "blackbox/StepWarnings.h"
#include "framework/input/InputManager.h"
#include "ui/input/IInputInterpreterHoverable.h"

#include <glm/vec2.hpp>

#include <exception>
#include <optional>
#include <type_traits>

namespace Cindral::Dungeon::Blackbox::Steps {

// Replays a hover when it starts: the interpreter of class TInterpreter in the input context of
// class TContext raises its hover event again for the position (none passed on as none), so
// the highlight follows a change made without moving the pointer; done at once. Without an
// input manager, or when the context lacks that interpreter, one warning and nothing else.
template <class TContext, class TInterpreter>
class StepInputInterpreterTriggerOnHovered : public Step {
    static_assert(std::is_base_of_v<UI::IInputInterpreterHoverable, TInterpreter>);

public:
    explicit StepInputInterpreterTriggerOnHovered(std::optional<glm::vec2> screenPosition = std::nullopt)
        : screenPosition(screenPosition)
    {
    }

protected:
    void Start() override
    {
        TInterpreter* interpreter = nullptr;
        try {
            interpreter = Brasswick::Input::InputManager::Get<TContext, TInterpreter>();
        } catch (const std::exception&) {
            interpreter = nullptr;
        }
        if (!interpreter) {
            StepWarnings::Missing(*this, "input interpreter");
            return;
        }
        interpreter->TriggerOnHover(screenPosition);
    }
    void End() override {}

private:
    std::optional<glm::vec2> screenPosition;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
