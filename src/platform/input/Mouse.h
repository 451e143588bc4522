#pragma once

#include <glm/vec2.hpp>

#include <array>

namespace Brasswick::Engine {

// Pointer state per frame. Position in pixels from the bottom-left corner; buttons 0 left,
// 1 right, 2 middle.
class Mouse {
public:
    static constexpr int kButtons = 3;
    // The "Mouse ScrollWheel" axis moves this much per wheel notch.
    static constexpr float kScrollAxisPerNotch = 0.1f;

    glm::vec2 Position() const { return position; }
    // Movement since the previous frame.
    glm::vec2 Delta() const { return position - previous; }
    bool GetButtonDown(int button) const { return Valid(button) && down[button]; }
    bool GetButton(int button) const { return Valid(button) && held[button]; }
    bool GetButtonUp(int button) const { return Valid(button) && up[button]; }
    bool AnyButtonHeld() const { return held[0] || held[1] || held[2]; }
    // Vertical wheel notches this frame (up positive), and the same as the scroll axis.
    float WheelDelta() const { return wheel; }
    float ScrollWheel() const { return wheel * kScrollAxisPerNotch; }

    // Device side.
    void BeginFrame();
    void MoveTo(glm::vec2 value) { position = value; }
    void Press(int button);
    void Release(int button);
    void AddWheel(float notches) { wheel += notches; }

private:
    static bool Valid(int button) { return button >= 0 && button < kButtons; }

    glm::vec2 position{0.0f};
    glm::vec2 previous{0.0f};
    std::array<bool, kButtons> down{};
    std::array<bool, kButtons> held{};
    std::array<bool, kButtons> up{};
    float wheel = 0.0f;
};

} // namespace Brasswick::Engine
