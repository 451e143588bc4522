#pragma once

#include <glm/vec2.hpp>

#include <string_view>

namespace Brasswick::Engine {

// What the event system reads from the player's devices once per frame. The headless one is
// ScriptedUIInput; the input-device layer provides the real one (mouse, keyboard, pads).
class IUIInputSource {
public:
    virtual ~IUIInputSource() = default;

    // Called by the event system once per frame before it reads anything.
    virtual void BeginFrame() {}
    // Pixels, bottom-left origin.
    virtual glm::vec2 PointerPosition() const = 0;
    // Buttons 0 left, 1 right, 2 middle: went down this frame, held, went up this frame.
    virtual bool ButtonDown(int button) const = 0;
    virtual bool ButtonHeld(int button) const = 0;
    virtual bool ButtonUp(int button) const = 0;
    virtual glm::vec2 ScrollDelta() const = 0;
    // A navigation move this frame: x -1 left, +1 right; y +1 up, -1 down; zero for none.
    virtual glm::vec2 MoveAxis() const = 0;
    virtual bool SubmitDown() const = 0;
    virtual bool CancelDown() const = 0;
    // Text typed this frame (UTF-8) and erase presses, for the focused input field.
    virtual std::string_view TypedText() const = 0;
    virtual int Backspaces() const = 0;
};

} // namespace Brasswick::Engine
