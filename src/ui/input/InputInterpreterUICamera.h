#pragma once

#include "framework/Delegates/Event.h"
#include "framework/input/InputInterpreter.h"

#include <vector>

namespace Cindral::Dungeon::UI {

// The camera's turn, pan and zoom inputs: the touch camera buttons relayed from the input bus
// (with their angle), the rotate keys (a quarter turn each way), the pan keys while held, the
// keypad's minus and plus (a zoom step of 10 every frame held) and the mouse wheel when it
// moved.
class InputInterpreterUICamera : public Brasswick::Input::InputInterpreter {
public:
    static constexpr float KEYPAD_ZOOM_STEP = 10.0f;

    // Every frame the key is held.
    Brasswick::Delegates::Event<> OnUpArrowDown;
    Brasswick::Delegates::Event<> OnDownArrowDown;
    Brasswick::Delegates::Event<> OnRightArrowDown;
    Brasswick::Delegates::Event<> OnLeftArrowDown;
    // The wheel's amount this frame, or -10 / +10 for a held keypad key; never 0.
    Brasswick::Delegates::Event<float> OnScroll;
    // Degrees, as the button carries them.
    Brasswick::Delegates::Event<float> OnBtnRotateCameraClicked;
    Brasswick::Delegates::Event<> OnRotateNegative;
    Brasswick::Delegates::Event<> OnRotatePositive;

    ~InputInterpreterUICamera() override;

    void CleanEvents() override;
    void SetupBindings() override;
    std::vector<Brasswick::Input::InputClass> GetDependencies() override { return {}; }
    void EnableDependencies() override;
    void DisableDependencies() override;

private:
    void RelayBtnRotateCamera(float angle);
};

} // namespace Cindral::Dungeon::UI
