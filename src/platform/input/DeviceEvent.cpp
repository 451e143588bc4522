/*
 * Builds input events: each factory starts from a default DeviceEvent, sets its kind and the
 * members that kind uses, and leaves the rest at their defaults.
 */
#include "platform/input/DeviceEvent.h"

namespace Brasswick::Engine {

DeviceEvent DeviceEvent::Key(KeyCode key, bool down)
{
    DeviceEvent event;
    event.kind = down ? Kind::KeyDown : Kind::KeyUp;
    event.key = key;
    return event;
}

DeviceEvent DeviceEvent::TextInput(std::string text)
{
    DeviceEvent event;
    event.kind = Kind::Text;
    event.text = std::move(text);
    return event;
}

DeviceEvent DeviceEvent::MouseMoveTo(glm::vec2 position)
{
    DeviceEvent event;
    event.kind = Kind::MouseMove;
    event.position = position;
    return event;
}

DeviceEvent DeviceEvent::MouseButton(int button, bool down, glm::vec2 position)
{
    DeviceEvent event;
    event.kind = down ? Kind::MouseButtonDown : Kind::MouseButtonUp;
    event.button = button;
    event.position = position;
    return event;
}

DeviceEvent DeviceEvent::Wheel(float notches)
{
    DeviceEvent event;
    event.kind = Kind::MouseWheel;
    event.value = notches;
    return event;
}

// The kind is stored unchecked, so the caller must pass one of the three touch kinds; the finger
// id travels in device.
DeviceEvent DeviceEvent::Touch(Kind kind, int finger, glm::vec2 position)
{
    DeviceEvent event;
    event.kind = kind;
    event.device = finger;
    event.position = position;
    return event;
}

// Button and axis share one member, so a reader must look at kind before casting it to
// GamepadButton or GamepadAxis.
DeviceEvent DeviceEvent::Pad(Kind kind, int pad, int buttonOrAxis, float value)
{
    DeviceEvent event;
    event.kind = kind;
    event.device = pad;
    event.button = buttonOrAxis;
    event.value = value;
    return event;
}

} // namespace Brasswick::Engine
