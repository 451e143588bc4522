#pragma once

#include "framework/input/InputInterpreter.h"

#include <vector>

namespace Cindral::Dungeon::UI {

// The validate and cancel buttons of the move mark, relayed from the input bus.
class InputInterpreterHUDMoveValidate : public Brasswick::Input::InputInterpreter {
public:
    void CleanEvents() override {}
    void SetupBindings() override {}
    std::vector<Brasswick::Input::InputClass> GetDependencies() override { return {}; }
    void EnableDependencies() override {}
    void DisableDependencies() override {}
};

} // namespace Cindral::Dungeon::UI
