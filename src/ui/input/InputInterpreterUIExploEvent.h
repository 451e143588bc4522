#pragma once

#include "framework/input/InputInterpreter.h"

#include <vector>

namespace Cindral::Dungeon::UI {

// An open event dialog's choices and cancel, relayed from the input bus. Its bindings come with
// the event dialog.
class InputInterpreterUIExploEvent : public Brasswick::Input::InputInterpreter {
public:
    void CleanEvents() override {}
    void SetupBindings() override {}
    std::vector<Brasswick::Input::InputClass> GetDependencies() override { return {}; }
    void EnableDependencies() override {}
    void DisableDependencies() override {}
};

} // namespace Cindral::Dungeon::UI
