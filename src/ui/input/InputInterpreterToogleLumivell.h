#pragma once

#include "framework/Delegates/Event.h"
#include "framework/input/InputInterpreter.h"

#include <vector>

namespace Cindral::Dungeon::UI {

// The data-net view's key of a unit's turn: OnDown when it is pressed, OnUp when released, from
// the key, the pad's left trigger, or the data-net button's press and release on the input bus.
class InputInterpreterToogleLumivell : public Brasswick::Input::InputInterpreter {
public:
    Brasswick::Delegates::Event<> OnDown;
    Brasswick::Delegates::Event<> OnUp;

    // A destroyed interpreter leaves the bus, whether or not its context was disabled.
    ~InputInterpreterToogleLumivell() override;

    void CleanEvents() override
    {
        OnDown.Clear();
        OnUp.Clear();
    }
    void SetupBindings() override;
    std::vector<Brasswick::Input::InputClass> GetDependencies() override { return {}; }
    void EnableDependencies() override;
    void DisableDependencies() override;

private:
    void RelayDown() { OnDown.Invoke(); }
    void RelayUp() { OnUp.Invoke(); }
};

} // namespace Cindral::Dungeon::UI
