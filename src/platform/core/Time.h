#pragma once

#include <cstdint>

namespace Brasswick::Engine {

// Frame time as the game sees it. The application advances it once per frame; headless runs
// advance the real clock by the unscaled step too, so waits on real time complete by ticking
// frames rather than by sleeping.
class Time {
public:
    // Scaled seconds of the current frame (0 while the time scale is 0).
    static float DeltaTime() { return deltaTime; }
    static float UnscaledDeltaTime() { return unscaledDeltaTime; }
    // Scaled seconds since start-up.
    static double TimeSinceStartup() { return scaledTime; }
    // Unscaled seconds since start-up.
    static double UnscaledTime() { return unscaledTime; }
    // Seconds of real time since start-up (the virtual clock when headless).
    static double RealtimeSinceStartup() { return realtime; }
    static float TimeScale() { return timeScale; }
    static void SetTimeScale(float scale);
    static std::int64_t FrameCount() { return frameCount; }

    // Called by the application at the start of a frame.
    static void BeginFrame(float unscaledDelta, double realtimeNow);
    // Back to the state at start-up (tests and application restarts).
    static void Reset();

private:
    static inline float deltaTime = 0.0f;
    static inline float unscaledDeltaTime = 0.0f;
    static inline double scaledTime = 0.0;
    static inline double unscaledTime = 0.0;
    static inline double realtime = 0.0;
    static inline float timeScale = 1.0f;
    static inline std::int64_t frameCount = 0;
};

} // namespace Brasswick::Engine
