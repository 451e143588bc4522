#pragma once

#include "platform/routines/WaitObject.h"

#include <string>

namespace Brasswick::Utils {

// Holds a routine for seconds of real time, whatever the time scale.
class CustomWaitForSeconds : public Engine::WaitObject {
public:
    explicit CustomWaitForSeconds(float seconds);

    // The real-time target, not the duration. Double: a float would lose the frame's
    // precision after a few hours of play.
    double waitTime = 0.0;

    bool KeepWaiting() override;
    std::string ToString() const;
    std::string DebugText() const override { return ToString(); }
};

} // namespace Brasswick::Utils
