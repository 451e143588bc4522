#pragma once

#include "framework/input/InputInterpreter.h"
#include "ui/input/InputInterpreterMouse.h"

#include <vector>

namespace Cindral::Dungeon::UI {

// The pick of a collectable tactical point under the pointer or the gamepad cursor. It reads the
// pointer through the mouse interpreter.
class InputInterpreterINodeTacticalPointCollectable : public Brasswick::Input::InputInterpreter {
public:
    void CleanEvents() override {}
    void SetupBindings() override {}
    std::vector<Brasswick::Input::InputClass> GetDependencies() override
    {
        return {Brasswick::Input::InputClass::Of<InputInterpreterMouse>()};
    }
    void EnableDependencies() override {}
    void DisableDependencies() override {}
};

} // namespace Cindral::Dungeon::UI
