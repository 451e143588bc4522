#pragma once

#include "platform/routines/YieldValue.h"

#include <string>

namespace Brasswick::Engine {

// A resumable routine as the routine stacks see it: advance it, then look at what it yielded.
// Coroutines (Routine), wait objects and hand-written state machines all share this base, so a
// stack can hold any of them.
class IRoutine {
public:
    virtual ~IRoutine() = default;

    // Runs to the next yield or to the end. True when it yielded. A routine that has finished,
    // or whose advance threw, returns false from then on (the error leaves the call once).
    virtual bool MoveNext() = 0;
    // What the last advance yielded; nothing before the first advance and after the end.
    virtual const YieldValue& Current() const = 0;
    // Text for traces; by default the routine's class name.
    virtual std::string DebugText() const;
};

} // namespace Brasswick::Engine
