#pragma once

#include "framework/Delegates/Event.h"
#include "framework/input/InputInterpreter.h"

namespace Cindral::Dungeon::UI {

// The touch validate and cancel buttons' reading of input. Its events come only from the buttons
// (PressValidate, PressCancel, and the buttons' presses on the input bus, relayed while its
// context is enabled), never from a raw code, so an aiming task that answers a touch cancel by
// raising the raw cancel code cannot be heard here again.
class InputInterpreterUIBtnTouch : public Brasswick::Input::InputInterpreter {
public:
    Brasswick::Delegates::Event<> OnValidate;
    Brasswick::Delegates::Event<> OnCancel;

    void PressValidate() { OnValidate.Invoke(); }
    void PressCancel() { OnCancel.Invoke(); }

    void CleanEvents() override
    {
        OnValidate.Clear();
        OnCancel.Clear();
    }
    // A destroyed interpreter leaves the bus, whether or not its context was disabled.
    ~InputInterpreterUIBtnTouch() override;

    void SetupBindings() override {}
    std::vector<Brasswick::Input::InputClass> GetDependencies() override { return {}; }
    // Starts (stops) relaying the bus's OnBtnValidate and OnBtnCancel.
    void EnableDependencies() override;
    void DisableDependencies() override;
};

} // namespace Cindral::Dungeon::UI
