#pragma once

#include "platform/ui/IUIInputSource.h"

namespace Brasswick::Engine {

class InputSystem;

// The player's devices as the UI's event system reads them: the mouse for the pointer, the
// arrow keys, any pad's d-pad and left stick for navigation, the mapped SUBMIT and CANCEL
// actions (keys or pad), and the keyboard's typed text for input fields. A stick moves once
// each time it is pushed past half travel in a new direction (no repeat while held).
class DeviceUIInput final : public IUIInputSource {
public:
    static constexpr float kStickMove = 0.5f;

    explicit DeviceUIInput(const InputSystem& input) : input(&input) {}

    // Reads the sticks once per frame (the event system calls it before routing).
    void BeginFrame() override;

    glm::vec2 PointerPosition() const override;
    bool ButtonDown(int button) const override;
    bool ButtonHeld(int button) const override;
    bool ButtonUp(int button) const override;
    glm::vec2 ScrollDelta() const override;
    glm::vec2 MoveAxis() const override;
    bool SubmitDown() const override;
    bool CancelDown() const override;
    std::string_view TypedText() const override;
    int Backspaces() const override;

private:
    bool ActionDown(const char* name) const;

    const InputSystem* input;
    // The left stick's direction of the last frame ({0, 0} inside half travel) and the move it
    // gives this frame.
    glm::vec2 stickDirection{0.0f};
    glm::vec2 stickMove{0.0f};
};

} // namespace Brasswick::Engine
