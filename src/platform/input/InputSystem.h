#pragma once

#include "platform/input/DeviceEvent.h"
#include "platform/input/Gamepads.h"
#include "platform/input/InputDeviceKind.h"
#include "platform/input/InputMapping.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Mouse.h"
#include "platform/input/ScriptedInput.h"
#include "platform/input/Touchscreen.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Brasswick::Engine {

class DeviceInputQueries;
class IInputQueries;
class SdlInputTranslator;
struct InputEvent;

// The input devices: keyboard, mouse, touch, pads, the action map and scripted input. Once
// per frame, before the updates, BeginFrame clears the last frame's edges, then applies the
// window's events and the scripted events due this frame, in that order. Current() is the
// application's.
class InputSystem {
public:
    using DeviceListener = std::function<void(InputDeviceKind)>;

    InputSystem();
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    static InputSystem* Current() { return current; }

    Keyboard& GetKeyboard() { return keyboard; }
    const Keyboard& GetKeyboard() const { return keyboard; }
    Mouse& GetMouse() { return mouse; }
    const Mouse& GetMouse() const { return mouse; }
    Touchscreen& GetTouchscreen() { return touch; }
    const Touchscreen& GetTouchscreen() const { return touch; }
    const Gamepads& GetGamepads() const { return pads; }
    InputMapping& Mapping() { return mapping; }
    const InputMapping& Mapping() const { return mapping; }
    ScriptedInput& Script() { return script; }
    // The framework's queries over these devices.
    IInputQueries& Queries();

    // Reads "input/actions.json" of the content; problems go to the log, one line each.
    void LoadMapping(const std::filesystem::path& contentRoot);
    // Windowed runs: SDL's game controllers.
    void StartControllers();

    void BeginFrame(const std::vector<InputEvent>& windowEvents, std::int64_t frame);
    void Apply(const DeviceEvent& event);

    // Any key, mouse button or pad button held.
    bool AnyKey() const { return keyboard.AnyKeyHeld(); }

    InputDeviceKind LastUsedDevice() const { return lastDevice; }
    // Raised when the last used device changes (not on every use).
    int AddDeviceChangedListener(DeviceListener listener);
    void RemoveDeviceChangedListener(int id);

private:
    void Used(InputDeviceKind device);

    static inline InputSystem* current = nullptr;

    Keyboard keyboard;
    Mouse mouse;
    Touchscreen touch;
    Gamepads pads;
    InputMapping mapping{keyboard, mouse, pads};
    ScriptedInput script;
    std::unique_ptr<SdlInputTranslator> translator;
    std::unique_ptr<DeviceInputQueries> queries;
    std::vector<DeviceEvent> translated;
    InputDeviceKind lastDevice = InputDeviceKind::Mouse;
    std::vector<std::pair<int, DeviceListener>> deviceListeners;
    int nextListenerId = 1;
};

} // namespace Brasswick::Engine
