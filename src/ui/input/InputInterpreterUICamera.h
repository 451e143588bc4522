#pragma once

#include "framework/Delegates/Event.h"
#include "framework/input/InputInterpreter.h"

#include <vector>

namespace Cindral::Dungeon::UI {

// The camera's turn and pan inputs: the touch camera buttons relayed from the input bus (with
// their angle), the rotate keys and the gamepad's first shoulder buttons (a quarter turn each
// way), the pan keys while held, and the mouse wheel when it moved.
class InputInterpreterUICamera : public Brasswick::Input::InputInterpreter {
public:
    // Degrees, as the button carries them.
    Brasswick::Delegates::Event<float> OnBtnRotateCamera;
    Brasswick::Delegates::Event<> OnRotateCameraNegative;
    Brasswick::Delegates::Event<> OnRotateCameraPositive;
    // Every frame the key is held.
    Brasswick::Delegates::Event<> OnCameraPanUp;
    Brasswick::Delegates::Event<> OnCameraPanDown;
    Brasswick::Delegates::Event<> OnCameraPanRight;
    Brasswick::Delegates::Event<> OnCameraPanLeft;
    // The wheel's amount this frame; never raised for a frame the wheel did not move.
    Brasswick::Delegates::Event<float> OnScroll;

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
