#pragma once

#include "platform/ui/IUIInputSource.h"

namespace Brasswick::Engine {

class InputSystem;

// The player's devices as the UI's event system reads them: the mouse for the pointer, the
// arrow keys for navigation, the mapped SUBMIT and CANCEL actions (keys or pad), and the
// keyboard's typed text for input fields.
class DeviceUIInput final : public IUIInputSource {
public:
    explicit DeviceUIInput(const InputSystem& input) : input(&input) {}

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
};

} // namespace Brasswick::Engine
