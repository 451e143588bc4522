#pragma once

#include "platform/input/KeyCode.h"

#include <glm/vec2.hpp>

#include <string>

namespace Brasswick::Engine {

// One input happening, in our terms: what the window's events become and what scripted input
// queues. Positions are pixels from the bottom-left corner.
struct DeviceEvent {
    enum class Kind {
        KeyDown, KeyUp, Text,
        MouseMove, MouseButtonDown, MouseButtonUp, MouseWheel,
        TouchDown, TouchMove, TouchUp,
        PadAdded, PadRemoved, PadButtonDown, PadButtonUp, PadAxis
    };

    Kind kind = Kind::KeyDown;
    KeyCode key = KeyCode::None;
    // Mouse button 0 left, 1 right, 2 middle; a GamepadButton or GamepadAxis value.
    int button = 0;
    // Pad instance or finger id.
    int device = 0;
    glm::vec2 position{0.0f};
    // Wheel notches (up positive) or an axis value.
    float value = 0.0f;
    std::string text;

    static DeviceEvent Key(KeyCode key, bool down);
    static DeviceEvent TextInput(std::string text);
    static DeviceEvent MouseMoveTo(glm::vec2 position);
    static DeviceEvent MouseButton(int button, bool down, glm::vec2 position);
    static DeviceEvent Wheel(float notches);
    static DeviceEvent Touch(Kind kind, int finger, glm::vec2 position);
    static DeviceEvent Pad(Kind kind, int pad, int buttonOrAxis = 0, float value = 0.0f);
};

} // namespace Brasswick::Engine
