/*
 * Holds while the clock is below start plus duration: first tested at 10.0 with 2 seconds, it lets
 * go at 12.0.
 */
#include "platform/routines/TimedWait.h"

namespace Brasswick::Engine {

bool TimedWait::KeepWaiting()
{
    const double now = Now();
    if (!started) {
        started = true;
        start = now;
    }
    if (now < start + seconds) {
        return true;
    }
    started = false;
    return false;
}

} // namespace Brasswick::Engine
