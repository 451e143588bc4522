#pragma once

#include "platform/input/Touch.h"

#include <cstddef>
#include <vector>

namespace Brasswick::Engine {

class Mouse;

// Fingers this frame. With the desktop override on, a held left mouse button is one touch
// (finger 0) at the pointer, and real touches are ignored.
class Touchscreen {
public:
    static constexpr std::size_t kMaxTouches = 10;

    int TouchCount() const { return static_cast<int>(touches.size()); }
    // Index 0..TouchCount()-1; a default touch outside that.
    Touch GetTouch(int index) const;
    const std::vector<Touch>& Touches() const { return touches; }
    // The first finger went down this frame.
    bool PrimaryTap() const { return primaryTap; }

    bool MouseOverride() const { return mouseOverride; }
    void SetMouseOverride(bool value) { mouseOverride = value; }

    // Device side: BeginFrame drops the touches that ended and makes the rest stationary;
    // EndFrame, after the frame's events, applies the override from the mouse.
    void BeginFrame();
    void Down(int finger, glm::vec2 position);
    void Move(int finger, glm::vec2 position);
    void Up(int finger, glm::vec2 position);
    void EndFrame(const Mouse& mouse);
    void CancelAll();

private:
    Touch* Find(int finger);

    std::vector<Touch> touches;
    bool primaryTap = false;
    bool mouseOverride = false;
};

} // namespace Brasswick::Engine
