#pragma once

#include "platform/routines/WaitForNextFrame.h"

namespace Brasswick::Engine {

// Resumes the routine at the end-of-frame point of the frame it was yielded in. The routine
// runner recognises it and resumes it from TickEndOfFrame; a stack that only calls KeepWaiting
// has no end-of-frame point, and there it behaves as its base, a wait for the next frame.
class WaitForEndOfFrame final : public WaitForNextFrame {
};

} // namespace Brasswick::Engine
