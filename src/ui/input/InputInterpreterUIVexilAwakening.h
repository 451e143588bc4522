#pragma once

#include "framework/Delegates/Event.h"
#include "framework/input/InputInterpreter.h"

#include <vector>

namespace Cindral::Dungeon::UI {

// The continue button of the awakening panel, relayed from the input bus. Its bindings come
// with the panel; until then the panel raises OnContinueTriggered itself.
class InputInterpreterUIVexilAwakening : public Brasswick::Input::InputInterpreter {
public:
    // The player continued past the panel.
    Brasswick::Delegates::Event<> OnContinueTriggered;

    void CleanEvents() override { OnContinueTriggered.Clear(); }
    void SetupBindings() override {}
    std::vector<Brasswick::Input::InputClass> GetDependencies() override { return {}; }
    void EnableDependencies() override {}
    void DisableDependencies() override {}
};

} // namespace Cindral::Dungeon::UI
