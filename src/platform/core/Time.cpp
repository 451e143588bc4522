/*
 * Keeps one set of static clocks that BeginFrame advances together. A scale set during a frame
 * shows from the next BeginFrame on, as the current scaled delta is already stored.
 */
#include "platform/core/Time.h"

#include <cmath>

namespace Brasswick::Engine {

void Time::SetTimeScale(float scale)
{
    // A negative or non-finite scale would run time backwards or poison every timer.
    if (!std::isfinite(scale) || scale < 0.0f) {
        scale = 0.0f;
    }
    timeScale = scale;
}

void Time::BeginFrame(float unscaledDelta, double realtimeNow)
{
    if (!std::isfinite(unscaledDelta) || unscaledDelta < 0.0f) {
        unscaledDelta = 0.0f;
    }
    unscaledDeltaTime = unscaledDelta;
    // With a delta of 0.02 and a scale of 0.5, scaled time gains 0.01 and unscaled time 0.02.
    deltaTime = unscaledDelta * timeScale;
    unscaledTime += unscaledDelta;
    scaledTime += deltaTime;
    realtime = realtimeNow;
    ++frameCount;
}

void Time::Reset()
{
    deltaTime = 0.0f;
    unscaledDeltaTime = 0.0f;
    scaledTime = 0.0;
    unscaledTime = 0.0;
    realtime = 0.0;
    timeScale = 1.0f;
    frameCount = 0;
}

} // namespace Brasswick::Engine
