/*
 * Turns window events and scripted events into per-frame device state, and tracks which kind of
 * device was used last. BeginFrame drives it: old edges are cleared, window events are translated
 * into DeviceEvents, and these and the scripted ones go through Apply, which updates the devices.
 * Mouse and pad buttons are written twice, to their own device and to the keyboard under their
 * KeyCode. Apply reports use to Used, which calls the listeners when the device kind changes.
 */
#include "platform/input/InputSystem.h"

#include "platform/core/Log.h"
#include "platform/input/DeviceInputQueries.h"
#include "platform/input/SdlInputTranslator.h"
#include "platform/window/InputEvent.h"

#include <algorithm>
#include <cmath>

namespace Brasswick::Engine {

// The devices, mapping and script are declared before these two pointers, so they exist when
// DeviceInputQueries receives *this. Members declared later, such as lastDevice, are not
// initialised yet at that point.
InputSystem::InputSystem()
    : translator(std::make_unique<SdlInputTranslator>()), queries(std::make_unique<DeviceInputQueries>(*this))
{
    if (current) Log::Warning("InputSystem: a second input system replaces the current one");
    current = this;
}

InputSystem::~InputSystem()
{
    // Unregisters while queries is still alive, or the global would point at a destroyed object.
    // Another system's registration is left alone.
    if (&IInputQueries::Current() == queries.get()) IInputQueries::SetCurrent(nullptr);
    if (current == this) current = nullptr;
}

IInputQueries& InputSystem::Queries() { return *queries; }

void InputSystem::LoadMapping(const std::filesystem::path& contentRoot)
{
    const auto file = contentRoot / "input" / "actions.json";
    std::error_code error;
    // The error_code overload does not throw; a check that fails takes the same path as a missing
    // file, and the mapping stays as it was.
    if (!std::filesystem::exists(file, error)) {
        Log::Info("Input: no action map at " + file.string() + "; every action reads as never pressed");
        return;
    }
    for (const std::string& problem : mapping.LoadFile(file)) Log::Error(problem);
}

void InputSystem::StartControllers()
{
    std::string why;
    if (!translator->StartControllers(why)) Log::Warning("Input: no game controllers (" + why + ")");
}

// A key pressed and released within one batch reads as both down and up this frame, but not as
// held.
void InputSystem::BeginFrame(const std::vector<InputEvent>& windowEvents, std::int64_t frame)
{
    keyboard.BeginFrame();
    mouse.BeginFrame();
    touch.BeginFrame();
    pads.BeginFrame();
    translated.clear();
    for (const InputEvent& event : windowEvents) translator->Translate(event, translated);
    for (const DeviceEvent& event : translated) Apply(event);
    // Scripted events come second, so where both set the same state, such as the mouse position,
    // the script's value stands.
    for (const DeviceEvent& event : script.Take(frame)) Apply(event);
    touch.EndFrame(mouse);
}

void InputSystem::Apply(const DeviceEvent& event)
{
    using Kind = DeviceEvent::Kind;
    // NaN compares unequal to everything, so without this check a bad move would count as mouse
    // use.
    const auto finite = [](glm::vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); };
    switch (event.kind) {
    case Kind::KeyDown:
        keyboard.Press(event.key);
        Used(InputDeviceKind::Mouse);
        break;
    case Kind::KeyUp: keyboard.Release(event.key); break;
    case Kind::Text: keyboard.AddText(event.text); break;
    case Kind::MouseMove:
        if (!finite(event.position)) break;
        // Compared before MoveTo overwrites the old position; a repeated position does not take
        // the last-used place from a pad.
        if (event.position != mouse.Position()) Used(InputDeviceKind::Mouse);
        mouse.MoveTo(event.position);
        break;
    case Kind::MouseButtonDown:
    case Kind::MouseButtonUp: {
        if (event.button < 0 || event.button >= Mouse::kButtons) break;
        // A bad position drops just the move; the button change still applies.
        if (finite(event.position)) mouse.MoveTo(event.position);
        // Button 1 gives 323 + 1 = 324, Mouse1.
        const auto code = static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + event.button);
        if (event.kind == Kind::MouseButtonDown) {
            mouse.Press(event.button);
            keyboard.Press(code);
            Used(InputDeviceKind::Mouse);
        } else {
            mouse.Release(event.button);
            keyboard.Release(code);
        }
        break;
    }
    case Kind::MouseWheel:
        if (std::isfinite(event.value)) mouse.AddWheel(std::clamp(event.value, -100.0f, 100.0f));
        break;
    case Kind::TouchDown:
    case Kind::TouchMove:
    case Kind::TouchUp:
        if (!finite(event.position)) break;
        if (event.kind == Kind::TouchDown) {
            touch.Down(event.device, event.position);
            Used(InputDeviceKind::Touch);
        } else if (event.kind == Kind::TouchMove) {
            touch.Move(event.device, event.position);
        } else {
            touch.Up(event.device, event.position);
        }
        break;
    case Kind::PadAdded:
        if (!pads.Add(event.device)) Log::Warning("Input: more than " + std::to_string(Gamepads::kMaxPads) + " pads; one ignored");
        break;
    case Kind::PadRemoved:
        // Must run before Remove, while the pad's buttons can still be read. A pad unplugged with
        // button 2 held releases code 332, which would otherwise stay held.
        if (const Gamepad* pad = pads.Find(event.device)) {
            for (int b = 0; b < Gamepad::kButtons; ++b) {
                if (pad->GetButton(static_cast<GamepadButton>(b))) {
                    keyboard.Release(static_cast<KeyCode>(static_cast<int>(KeyCode::JoystickButton0) + b));
                }
            }
        }
        pads.Remove(event.device);
        break;
    case Kind::PadButtonDown:
    case Kind::PadButtonUp: {
        Gamepad* pad = pads.FindMutable(event.device);
        if (!pad || event.button < 0 || event.button >= Gamepad::kButtons) break;
        const auto button = static_cast<GamepadButton>(event.button);
        const auto code = static_cast<KeyCode>(static_cast<int>(KeyCode::JoystickButton0) + event.button);
        if (event.kind == Kind::PadButtonDown) {
            pad->Press(button);
            keyboard.Press(code);
            Used(InputDeviceKind::Gamepad);
        } else {
            pad->Release(button);
            keyboard.Release(code);
        }
        break;
    }
    case Kind::PadAxis: {
        Gamepad* pad = pads.FindMutable(event.device);
        // For axis events, event.button carries the axis number.
        if (!pad || event.button < 0 || event.button >= Gamepad::kAxes) break;
        pad->SetAxis(static_cast<GamepadAxis>(event.button), event.value);
        // Reads the axis back instead of testing event.value, so a movement that GetAxis reports
        // as zero does not count as use.
        if (pad->GetAxis(static_cast<GamepadAxis>(event.button)) != 0.0f) Used(InputDeviceKind::Gamepad);
        break;
    }
    }
}

void InputSystem::Used(InputDeviceKind device)
{
    if (device == lastDevice) return;
    // Set before the calls, so a listener that asks for LastUsedDevice gets the new one.
    lastDevice = device;
    // A copy: a listener may add or remove listeners.
    const auto listeners = deviceListeners;
    // A listener removed during this round is still called from the copy; one added now waits for
    // the next change.
    for (const auto& [id, listener] : listeners) {
        if (listener) listener(device);
    }
}

int InputSystem::AddDeviceChangedListener(DeviceListener listener)
{
    deviceListeners.emplace_back(nextListenerId, std::move(listener));
    // Ids count up from 1 and are not reused, so a stale id cannot remove a newer listener.
    return nextListenerId++;
}

void InputSystem::RemoveDeviceChangedListener(int id)
{
    std::erase_if(deviceListeners, [id](const auto& entry) { return entry.first == id; });
}

} // namespace Brasswick::Engine
