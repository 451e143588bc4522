#pragma once

#include "platform/input/KeyCode.h"

#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {

struct DeviceEvent;
struct InputEvent;

// Turns the window's raw SDL events into device events: SDL key codes into ours, top-left
// positions into bottom-left ones, mouse buttons 1/3/2 into 0/1/2, pad sticks with up
// positive. Opens each game controller SDL announces and closes it when it goes.
class SdlInputTranslator {
public:
    SdlInputTranslator();
    ~SdlInputTranslator();
    SdlInputTranslator(const SdlInputTranslator&) = delete;
    SdlInputTranslator& operator=(const SdlInputTranslator&) = delete;

    // Windowed runs: starts SDL's game controllers (pads already in then arrive as events).
    bool StartControllers(std::string& why);
    void Translate(const InputEvent& event, std::vector<DeviceEvent>& out);
    // None for keys our table does not have.
    static KeyCode FromSdlKey(int sdlKeycode);

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace Brasswick::Engine
