#pragma once

namespace Brasswick::Engine {

// The clock a share of one frame is measured by. A windowed run reads real time (RealClock);
// a headless run reads Time's virtual clock, which stands still within a frame, so work
// budgeted by it runs the same on any machine and in any build. A headless run that wants what
// a windowed frame would see (a benchmark) asks for real time.
class FrameClock {
public:
    static double Seconds();
    static void SetRealTimeWhenHeadless(bool value) { realTimeWhenHeadless = value; }

private:
    static inline bool realTimeWhenHeadless = false;
};

} // namespace Brasswick::Engine
