#pragma once

#include "framework/Delegates/Delegate.h"

#include <utility>

namespace Brasswick::Input {

// A callback repeated every intervalTime seconds of game time while its update interpreter
// hears the frames. It starts due: the first frame after it is added runs it.
class InputInterpreterUpdateInterval {
public:
    InputInterpreterUpdateInterval(Delegates::Delegate<> method, float intervalTime)
        : method(std::move(method)), intervalTime(intervalTime), elapsedTime(intervalTime)
    {
    }

    // Accumulates the frame in float and runs the callback at most once. A remainder equal to
    // a whole interval is kept, so frames that fit the interval exactly run it every frame.
    void Advance(float deltaTime);

    Delegates::Delegate<> method;
    float intervalTime;
    float elapsedTime;
};

} // namespace Brasswick::Input
