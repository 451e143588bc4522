#pragma once

#include "platform/routines/WaitObject.h"

namespace Brasswick::Engine {

// Holds the routine for a number of seconds of one clock, counted from the first test. A
// duration of 0 or less (or not a number) does not wait. After it has let a routine go the
// next test starts a new count, so one instance can be yielded again and again; the routine
// runner keeps its own deadline per wait, so there an instance may even be shared by
// routines waiting at the same time.
class TimedWait : public WaitObject {
public:
    float Seconds() const { return seconds; }
    bool KeepWaiting() final;
    // The clock the wait counts on, in seconds.
    virtual double Now() const = 0;

protected:
    explicit TimedWait(float seconds) : seconds(seconds) {}

private:
    float seconds;
    bool started = false;
    double start = 0.0;
};

} // namespace Brasswick::Engine
