#pragma once

#include "platform/routines/TimedWait.h"

namespace Brasswick::Engine {

// Waits on scaled game time: it stands still while the time scale is 0.
class WaitForSeconds final : public TimedWait {
public:
    explicit WaitForSeconds(float seconds) : TimedWait(seconds) {}
    double Now() const override;
};

} // namespace Brasswick::Engine
