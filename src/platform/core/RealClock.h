#pragma once

namespace Brasswick::Engine {

// The steady clock the windowed frame loop paces itself by, in seconds. It is real time even
// headless (where Time's clocks step by the fixed frame), for work that measures what it
// spends within one frame.
class RealClock {
public:
    static double Seconds();
};

} // namespace Brasswick::Engine
