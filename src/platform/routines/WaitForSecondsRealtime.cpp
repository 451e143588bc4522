/*
 * Supplies TimedWait with its clock from Time::RealtimeSinceStartup.
 */
#include "platform/routines/WaitForSecondsRealtime.h"

#include "platform/core/Time.h"

namespace Brasswick::Engine {

double WaitForSecondsRealtime::Now() const
{
    return Time::RealtimeSinceStartup();
}

} // namespace Brasswick::Engine
