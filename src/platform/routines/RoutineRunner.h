#pragma once

#include "platform/routines/RoutineHandle.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Brasswick::Engine {

class Routine;

// Runs the routines started on components. Each started routine has its own stack: a yielded
// routine is pushed and run at once, a finished one is popped and its parent resumed in the
// same step, so a chain advances as far as it can and stops only at a real wait. Owners are
// opaque keys (the component), compared by address only.
//
// Call order per frame: Time::BeginFrame, updates (which may Start), Tick, TickEndOfFrame.
// Anything may be started or stopped from inside a running routine, including the routine
// itself; a stopped routine's frames are freed once its current advance returns.
class RoutineRunner {
public:
    RoutineRunner();
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // Runs the routine at once up to its first real wait. The handle is valid even when the
    // routine ended inside this call (IsRunning is then false).
    RoutineHandle Start(const void* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const void* owner);
    bool IsRunning(RoutineHandle handle) const;

    // Once per frame after the updates: resumes every routine whose wait is over. A routine
    // already advanced in this frame (started during it) waits for the next one; frames are
    // told apart by Time::FrameCount, so the clock must move between frames.
    void Tick();
    // Resumes the routines that yielded WaitForEndOfFrame before this call.
    void TickEndOfFrame();

    // Routines still running.
    std::size_t Count() const;
    // Stops every routine.
    void Clear();

private:
    struct Entry;
    enum class Phase { Update, EndOfFrame };

    void Run(const std::shared_ptr<Entry>& entry, Phase phase);
    // Stops every running entry the test accepts; defined and used in the .cpp only.
    template <typename Test>
    void StopIf(Test test);
    void RemoveFinished();

    std::vector<std::shared_ptr<Entry>> entries;
    std::uint64_t nextId = 1;
    // Depth of runner calls in progress; finished entries are removed only at depth 0, so
    // indices stay stable while any loop walks the list.
    int busy = 0;
};

} // namespace Brasswick::Engine
