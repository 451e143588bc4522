#pragma once

namespace Brasswick::Engine {
class Label;
struct Color;
}

namespace Cindral::Hub {

// The pace the hub's animated counters share (prices, report lines, report statistics): one unit
// a step at a given number of steps a second, whatever the frame rate, and the colour rule of a
// price.
class CostCounterSteps {
public:
    // The steps due on a frame of `deltaTime` seconds, never more than `left`. The time to the
    // next step is carried in `delay` from frame to frame; a count that ends on this frame starts
    // its next one a full step away.
    static long long Due(float& delay, float speed, float deltaTime, long long left);
    // A price shows red when it is negative or more than the currency owned.
    static bool Unaffordable(int cost, int owned) { return cost < 0 || owned < cost; }
    // The label in red when the currency owned cannot pay `cost`, else in its normal colour.
    static void Evaluate(Brasswick::Engine::Label* label, int cost, const Brasswick::Engine::Color& normal);
};

} // namespace Cindral::Hub
