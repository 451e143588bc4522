#pragma once

#include "framework/Delegates/Event.h"
#include "framework/input/InputInterpreter.h"

#include <vector>

namespace Cindral::Dungeon::UI {

// The validate and cancel buttons of the touch move mark, relayed from the input bus while the
// context is enabled; the pad's submit and cancel press the same buttons. Under touch the
// provider raises no pad code, so only the buttons arrive.
class InputInterpreterHUDMoveValidate : public Brasswick::Input::InputInterpreter {
public:
    Brasswick::Delegates::Event<> OnBtnMoveCancel;
    Brasswick::Delegates::Event<> OnBtnMoveValidate;

    // A destroyed interpreter leaves the bus, whether or not its context was disabled.
    ~InputInterpreterHUDMoveValidate() override;

    void CleanEvents() override
    {
        OnBtnMoveCancel.Clear();
        OnBtnMoveValidate.Clear();
    }
    void SetupBindings() override;
    std::vector<Brasswick::Input::InputClass> GetDependencies() override { return {}; }
    void EnableDependencies() override;
    void DisableDependencies() override;

private:
    void RelayMoveCancel() { OnBtnMoveCancel.Invoke(); }
    void RelayMoveValidate() { OnBtnMoveValidate.Invoke(); }
};

} // namespace Cindral::Dungeon::UI
