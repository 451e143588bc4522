#include "framework/input/InputInterpreterUpdateInterval.h"

#include <cmath>

namespace Brasswick::Input {

namespace {

// Beyond this many intervals in one frame the subtraction loop is replaced by its result:
// a huge frame against a tiny interval would otherwise spin for ages, or for ever once the
// float sum is too large for the interval to change it.
constexpr float kMaxIntervalsPerFrame = 1024.0f;

} // namespace

void InputInterpreterUpdateInterval::Advance(float deltaTime)
{
    elapsedTime += deltaTime;
    if (elapsedTime < intervalTime) {
        return;
    }
    if (elapsedTime > intervalTime * kMaxIntervalsPerFrame) {
        const float remainder = std::fmod(elapsedTime, intervalTime);
        elapsedTime = remainder > 0.0f ? remainder : intervalTime;
    }
    while (elapsedTime > intervalTime) {
        elapsedTime -= intervalTime;
    }
    if (method) {
        method();
    }
}

} // namespace Brasswick::Input
