#pragma once

#include "framework/Delegates/Event.h"
#include "framework/input/InputInterpreter.h"

#include <glm/vec2.hpp>

namespace Cindral::Dungeon::UI {

// The mouse's reading of the raw codes. Here only its cursor-moving event, which a step can
// raise again with the current cursor position; its bindings come with the mission's screens.
class InputInterpreterMouse : public Brasswick::Input::InputInterpreter {
public:
    Brasswick::Delegates::Event<glm::vec2> OnCursorMoving;

    // Raises OnCursorMoving with the cursor's current screen position ((0, 0) without an
    // application).
    void TriggerOnCursorMoving();

    void CleanEvents() override { OnCursorMoving.Clear(); }
    void SetupBindings() override {}
    std::vector<Brasswick::Input::InputClass> GetDependencies() override { return {}; }
    void EnableDependencies() override {}
    void DisableDependencies() override {}
};

} // namespace Cindral::Dungeon::UI
