#pragma once

#include "platform/routines/IRoutine.h"

namespace Brasswick::Engine {

// Base of the waits a routine can yield. A stack tests KeepWaiting each frame and pops the wait
// once it says no; advancing it does the same test, so generic code may treat it as a routine.
class WaitObject : public IRoutine {
public:
    virtual bool KeepWaiting() = 0;

    bool MoveNext() final { return KeepWaiting(); }
    const YieldValue& Current() const final;
};

} // namespace Brasswick::Engine
