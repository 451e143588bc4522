/*
 * Keeps one pad's buttons and axes and derives the per-frame edges from them. Press, Release and
 * SetAxis record what the device reports, while the getters only read. BeginFrame has to run
 * before a frame's reports are fed in, since it clears the edges and saves the axes that
 * GetAxisButtonDown compares with.
 */
#include "platform/input/Gamepad.h"

#include <algorithm>
#include <cmath>

namespace Brasswick::Engine {

namespace {

// Both name tables are indexed by enum value, so they must follow the enums' order; the asserts
// below catch a wrong length but not a swap.
constexpr std::string_view kButtonNames[] = {"South", "East", "West", "North", "Back", "Guide", "Start",
                                             "LeftStick", "RightStick", "LeftShoulder", "RightShoulder",
                                             "DpadUp", "DpadDown", "DpadLeft", "DpadRight",
                                             "LeftTrigger", "RightTrigger"};
constexpr std::string_view kAxisNames[] = {"LeftX", "LeftY", "RightX", "RightY", "LeftTrigger", "RightTrigger"};
static_assert(std::size(kButtonNames) == Gamepad::kButtons);
static_assert(std::size(kAxisNames) == Gamepad::kAxes);

} // namespace

std::string_view Gamepad::ButtonName(GamepadButton button)
{
    return Valid(button) ? kButtonNames[Index(button)] : std::string_view();
}

std::string_view Gamepad::AxisName(GamepadAxis axis)
{
    const int i = static_cast<int>(axis);
    return i >= 0 && i < kAxes ? kAxisNames[i] : std::string_view();
}

// Matches the exact spelling, capitals included, and returns the enum value as an int.
int Gamepad::ParseButton(std::string_view name)
{
    for (int i = 0; i < kButtons; ++i) {
        if (kButtonNames[i] == name) return i;
    }
    return -1;
}

int Gamepad::ParseAxis(std::string_view name)
{
    for (int i = 0; i < kAxes; ++i) {
        if (kAxisNames[i] == name) return i;
    }
    return -1;
}

bool Gamepad::AnyButtonHeld() const { return std::any_of(held.begin(), held.end(), [](bool b) { return b; }); }

float Gamepad::GetAxis(GamepadAxis axis) const
{
    const int i = static_cast<int>(axis);
    if (i < 0 || i >= kAxes) return 0.0f;
    const float raw = axes[static_cast<std::size_t>(i)];
    const float magnitude = std::fabs(raw);
    if (magnitude < kDeadZone) return 0.0f;
    // Rescaling makes the output start from 0 at the edge of the dead zone instead of jumping: raw
    // 0.2 gives 0, 0.6 gives 0.5 and -1 gives -1.
    return std::copysign((magnitude - kDeadZone) / (1.0f - kDeadZone), raw);
}

bool Gamepad::AnyAxisActive() const
{
    for (int i = 0; i < kAxes; ++i) {
        if (GetAxis(static_cast<GamepadAxis>(i)) != 0.0f) return true;
    }
    return false;
}

bool Gamepad::GetAxisButtonDown(GamepadAxis axis, bool positive) const
{
    const int i = static_cast<int>(axis);
    if (i < 0 || i >= kAxes) return false;
    // Works on raw values, not on GetAxis, so the threshold is half of the real travel. With 0.4
    // last frame and 0.5 now the push starts; at 0.5 in both frames it is merely held.
    const auto pushed = [positive](float value) { return positive ? value >= kAxisButton : value <= -kAxisButton; };
    return pushed(axes[static_cast<std::size_t>(i)]) && !pushed(lastAxes[static_cast<std::size_t>(i)]);
}

void Gamepad::BeginFrame()
{
    down = {};
    up = {};
    lastAxes = axes;
}

// A repeated press while held adds no second down. A press and release within one frame leave both
// down and up set, so a quick tap isn't lost.
void Gamepad::Press(GamepadButton button)
{
    if (!Valid(button) || held[Index(button)]) return;
    held[Index(button)] = true;
    down[Index(button)] = true;
}

void Gamepad::Release(GamepadButton button)
{
    if (!Valid(button) || !held[Index(button)]) return;
    held[Index(button)] = false;
    up[Index(button)] = true;
}

void Gamepad::SetAxis(GamepadAxis axis, float value)
{
    const int i = static_cast<int>(axis);
    // NaN and infinity are dropped and the axis keeps its last value; clamp would let NaN through.
    if (i < 0 || i >= kAxes || !std::isfinite(value)) return;
    axes[static_cast<std::size_t>(i)] = std::clamp(value, -1.0f, 1.0f);
    // Count stands for "not a trigger" here, so sticks press no button.
    const GamepadButton asButton = axis == GamepadAxis::LeftTrigger ? GamepadButton::LeftTrigger
                                 : axis == GamepadAxis::RightTrigger ? GamepadButton::RightTrigger
                                                                     : GamepadButton::Count;
    if (asButton != GamepadButton::Count) {
        // Runs on each report, and Press and Release ignore a state already reached, so only
        // crossing the threshold makes an edge.
        if (value >= kTriggerPressed) Press(asButton);
        else Release(asButton);
    }
}

void Gamepad::ReleaseAll()
{
    // Goes through Release so that the buttons that were held, and no others, report an up.
    for (int i = 0; i < kButtons; ++i) Release(static_cast<GamepadButton>(i));
    axes = {};
    lastAxes = {};
}

} // namespace Brasswick::Engine
