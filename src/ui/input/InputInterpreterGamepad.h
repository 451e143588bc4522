#pragma once

#include "framework/Delegates/Event.h"
#include "framework/input/InputInterpreter.h"
#include "ui/input/ControllerManager.h"

namespace Cindral::Dungeon::UI {

// The gamepad's submit and cancel buttons: OnDownAction when one is pressed, OnUpAction when it
// is released. Its bindings come with the mission's screens; until then the events are raised
// by their owners.
class InputInterpreterGamepad : public Brasswick::Input::InputInterpreter {
public:
    Brasswick::Delegates::Event<ControllerManager::ACTION> OnDownAction;
    Brasswick::Delegates::Event<ControllerManager::ACTION> OnUpAction;

    void CleanEvents() override
    {
        OnDownAction.Clear();
        OnUpAction.Clear();
    }
    void SetupBindings() override {}
    std::vector<Brasswick::Input::InputClass> GetDependencies() override { return {}; }
    void EnableDependencies() override {}
    void DisableDependencies() override {}
};

} // namespace Cindral::Dungeon::UI
