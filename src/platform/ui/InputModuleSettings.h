#pragma once

namespace Brasswick::Engine {

// How the event system's input module reads devices: the input-mapping action ids that
// submit and cancel (0: the source's own submit and cancel), and whether the mouse drives the
// pointer at all and on touch-capable systems.
struct InputModuleSettings {
    int submitActionId = 0;
    int cancelActionId = 0;
    bool allowMouseInput = true;
    bool allowMouseInputIfTouchSupported = true;
};

} // namespace Brasswick::Engine
