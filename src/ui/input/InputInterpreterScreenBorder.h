#pragma once

#include "framework/input/InputInterpreter.h"

#include <vector>

namespace Cindral::Dungeon::UI {

// The pointer at the screen's edges, for the camera's pan. Its bindings come with the pointer
// input.
class InputInterpreterScreenBorder : public Brasswick::Input::InputInterpreter {
public:
    void CleanEvents() override {}
    void SetupBindings() override {}
    std::vector<Brasswick::Input::InputClass> GetDependencies() override { return {}; }
    void EnableDependencies() override {}
    void DisableDependencies() override {}
};

} // namespace Cindral::Dungeon::UI
