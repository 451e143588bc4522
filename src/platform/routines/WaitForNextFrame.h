#pragma once

#include "platform/routines/WaitObject.h"

#include <cstdint>

namespace Brasswick::Engine {

// Holds the routine until the frame after the one in which it is first tested. After it has
// let a routine go it starts over, so one instance can be yielded again and again.
class WaitForNextFrame : public WaitObject {
public:
    // Final: the routine runner keeps its own count for this wait and never asks it.
    bool KeepWaiting() final;

private:
    bool started = false;
    std::int64_t startFrame = 0;
};

} // namespace Brasswick::Engine
