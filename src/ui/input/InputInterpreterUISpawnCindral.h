#pragma once

#include "framework/input/InputInterpreter.h"

#include <vector>

namespace Cindral::Dungeon::UI {

// The deployment bar's validate and remove buttons, relayed from the input bus. Its bindings
// come with the deployment screen.
class InputInterpreterUISpawnCindral : public Brasswick::Input::InputInterpreter {
public:
    void CleanEvents() override {}
    void SetupBindings() override {}
    std::vector<Brasswick::Input::InputClass> GetDependencies() override { return {}; }
    void EnableDependencies() override {}
    void DisableDependencies() override {}
};

} // namespace Cindral::Dungeon::UI
