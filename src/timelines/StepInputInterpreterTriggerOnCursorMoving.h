#pragma once

#include "blackbox/Step.h"
#include "blackbox/StepWarnings.h"
#include "framework/input/InputManager.h"
#include "ui/input/InputInterpreterMouse.h"

#include <glm/vec2.hpp>

#include <exception>

namespace Cindral::Dungeon::Blackbox::Steps {

// Makes the mouse interpreter of the input context of class TContext raise its cursor-moving
// event with the current cursor position when it starts; done at once. Without an input
// manager, or when the context has no mouse interpreter, one warning and nothing else.
template <class TContext>
class StepInputInterpreterTriggerOnCursorMoving : public Step {
public:
    // The position is what callers pass; the interpreter reads the cursor itself.
    explicit StepInputInterpreterTriggerOnCursorMoving(glm::vec2 = glm::vec2(0.0f)) {}

protected:
    void Start() override
    {
        UI::InputInterpreterMouse* mouse = nullptr;
        try {
            mouse = Brasswick::Input::InputManager::Get<TContext, UI::InputInterpreterMouse>();
        } catch (const std::exception&) {
            mouse = nullptr;
        }
        if (!mouse) {
            StepWarnings::Missing(*this, "mouse interpreter");
            return;
        }
        mouse->TriggerOnCursorMoving();
    }
    void End() override {}
};

} // namespace Cindral::Dungeon::Blackbox::Steps
