#pragma once

#include "framework/Delegates/Event.h"
#include "framework/input/InputInterpreter.h"

namespace Cindral::Dungeon::UI {

// The overlay key of a unit's turn: OnDown when pressed, OnUp when released. Its bindings come
// with the mission's screens; until then the events are raised by their owners.
class InputInterpreterToogleLumivell : public Brasswick::Input::InputInterpreter {
public:
    Brasswick::Delegates::Event<> OnDown;
    Brasswick::Delegates::Event<> OnUp;

    void CleanEvents() override
    {
        OnDown.Clear();
        OnUp.Clear();
    }
    void SetupBindings() override {}
    std::vector<Brasswick::Input::InputClass> GetDependencies() override { return {}; }
    void EnableDependencies() override {}
    void DisableDependencies() override {}
};

} // namespace Cindral::Dungeon::UI
