#pragma once

// Driving a headless application by frames or by game time (the headless step is fixed).

#include "platform/core/Application.h"
#include "platform/core/Time.h"

inline void TickFrames(Brasswick::Engine::Application& app, int count)
{
    for (int i = 0; i < count; ++i) app.Tick();
}

// Frames until `seconds` of game time have passed.
inline void TickSeconds(Brasswick::Engine::Application& app, float seconds)
{
    const double end = Brasswick::Engine::Time::TimeSinceStartup() + seconds;
    while (Brasswick::Engine::Time::TimeSinceStartup() < end - 1e-4f) app.Tick();
}
