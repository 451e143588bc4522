#pragma once

#include "platform/input/GamepadAxis.h"
#include "platform/input/GamepadButton.h"

#include <array>
#include <string_view>

namespace Brasswick::Engine {

// One connected pad: buttons down, held and up this frame, and its axes with a dead zone.
class Gamepad {
public:
    static constexpr int kButtons = static_cast<int>(GamepadButton::Count);
    static constexpr int kAxes = static_cast<int>(GamepadAxis::Count);
    // Stick readings under this magnitude are 0; above it they are rescaled to reach 1.
    static constexpr float kDeadZone = 0.2f;
    static constexpr float kTriggerPressed = 0.5f;
    // How far (raw) a stick is pushed for its axis to count as a held button.
    static constexpr float kAxisButton = 0.5f;

    explicit Gamepad(int id = 0) : id(id) {}

    int Id() const { return id; }
    bool GetButtonDown(GamepadButton b) const { return Valid(b) && down[Index(b)]; }
    bool GetButton(GamepadButton b) const { return Valid(b) && held[Index(b)]; }
    bool GetButtonUp(GamepadButton b) const { return Valid(b) && up[Index(b)]; }
    bool AnyButtonHeld() const;
    // Dead zone applied; sticks -1..1 (up and right positive), triggers 0..1.
    float GetAxis(GamepadAxis axis) const;
    // Any stick or trigger outside the dead zone.
    bool AnyAxisActive() const;
    // The axis read as two buttons, pushed past kAxisButton one way or the other: true on the
    // frame the push starts (the value at the end of the last frame was short of it).
    bool GetAxisButtonDown(GamepadAxis axis, bool positive) const;

    static std::string_view ButtonName(GamepadButton button);
    static std::string_view AxisName(GamepadAxis axis);
    // -1 for an unknown name.
    static int ParseButton(std::string_view name);
    static int ParseAxis(std::string_view name);

    // Device side.
    void BeginFrame();
    void Press(GamepadButton button);
    void Release(GamepadButton button);
    // Raw value, clamped to -1..1; triggers also press their buttons.
    void SetAxis(GamepadAxis axis, float value);
    // A removed pad lets go of everything (the ups are seen this frame).
    void ReleaseAll();

private:
    static bool Valid(GamepadButton b) { return static_cast<int>(b) >= 0 && static_cast<int>(b) < kButtons; }
    static std::size_t Index(GamepadButton b) { return static_cast<std::size_t>(b); }

    int id;
    std::array<bool, kButtons> down{};
    std::array<bool, kButtons> held{};
    std::array<bool, kButtons> up{};
    std::array<float, kAxes> axes{};
    // The axes as they stood when this frame began.
    std::array<float, kAxes> lastAxes{};
};

} // namespace Brasswick::Engine
