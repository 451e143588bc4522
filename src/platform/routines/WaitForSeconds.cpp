#include "platform/routines/WaitForSeconds.h"

#include "platform/core/Time.h"

namespace Brasswick::Engine {

bool WaitForSeconds::KeepWaiting()
{
    const double now = Time::TimeSinceStartup();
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
