/*
 * Returns the monotonic clock in seconds from an unspecified epoch, so subtract two readings.
 */
#include "platform/core/RealClock.h"

#include <chrono>

namespace Brasswick::Engine {

double RealClock::Seconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace Brasswick::Engine
