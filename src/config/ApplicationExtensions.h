#pragma once

namespace Cindral::Boot {

class ApplicationExtensions {
public:
    // A device whose system language is French is taken to have an AZERTY keyboard.
    static bool IsAzerty();
};

} // namespace Cindral::Boot
