/*
 * Supplies TimedWait with its clock from Time::TimeSinceStartup.
 */
#include "platform/routines/WaitForSeconds.h"

#include "platform/core/Time.h"

namespace Brasswick::Engine {

double WaitForSeconds::Now() const
{
    return Time::TimeSinceStartup();
}

} // namespace Brasswick::Engine
