#pragma once

#include "platform/routines/TimedWait.h"

namespace Brasswick::Engine {

// Waits on real time, whatever the time scale (windows open while the game is paused).
class WaitForSecondsRealtime final : public TimedWait {
public:
    explicit WaitForSecondsRealtime(float seconds) : TimedWait(seconds) {}
    double Now() const override;
};

} // namespace Brasswick::Engine
