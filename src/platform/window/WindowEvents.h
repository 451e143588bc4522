#pragma once

#include "platform/window/InputEvent.h"

#include <vector>

namespace Brasswick::Engine {

// What one pump of the window's events found.
struct WindowEvents {
    bool quit = false;
    // Focus gained (true) or lost (false), in the order they came.
    std::vector<bool> focusChanges;
    bool resized = false;
    int width = 0;
    int height = 0;
    std::vector<InputEvent> input;

    void Clear()
    {
        quit = false;
        focusChanges.clear();
        resized = false;
        input.clear();
    }
};

} // namespace Brasswick::Engine
