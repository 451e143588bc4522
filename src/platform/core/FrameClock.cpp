/*
 * Chooses the clock on each call: virtual time for a headless application unless real time was
 * requested, otherwise real time, also when no application is current.
 */
#include "platform/core/FrameClock.h"

#include "platform/core/Application.h"
#include "platform/core/RealClock.h"
#include "platform/core/Time.h"

namespace Brasswick::Engine {

double FrameClock::Seconds()
{
    const Application* app = Application::Current();
    if (app && app->IsHeadless() && !realTimeWhenHeadless) return Time::RealtimeSinceStartup();
    return RealClock::Seconds();
}

} // namespace Brasswick::Engine
