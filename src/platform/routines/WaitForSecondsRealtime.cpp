#include "platform/routines/WaitForSecondsRealtime.h"

#include "platform/core/Time.h"

namespace Brasswick::Engine {

bool WaitForSecondsRealtime::KeepWaiting()
{
    const double now = Time::RealtimeSinceStartup();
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
