#pragma once

#include "platform/routines/WaitObject.h"

namespace Brasswick::Engine {

// Holds the routine for a number of seconds of real time, whatever the time scale,
// counted from the first test. A duration of 0 or less (or not a number) does not wait.
// After it has let a routine go the next test starts a new count, so one instance can be
// yielded again and again; the routine runner keeps its own deadline per wait, so there an
// instance may even be shared by routines waiting at the same time.
class WaitForSecondsRealtime final : public WaitObject {
public:
    explicit WaitForSecondsRealtime(float seconds) : seconds(seconds) {}

    float Seconds() const { return seconds; }
    bool KeepWaiting() override;

private:
    float seconds;
    bool started = false;
    double start = 0.0;
};

} // namespace Brasswick::Engine
