/*
 * Advances each started routine as a stack of slots. Start and Tick call Run in the Update phase
 * and TickEndOfFrame calls it in the EndOfFrame phase; Run steps the top slot, pushes what it
 * yields through MakeSlot, and leaves when a wait or a plain yield holds it. Stopping marks
 * entries finished, and RemoveFinished drops them from the list once no runner call is in
 * progress. Since a routine may start or stop others while it runs, the ticks walk by index and
 * hold their own reference to the entry.
 */
#include "platform/routines/RoutineRunner.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitForEndOfFrame.h"
#include "platform/routines/WaitForNextFrame.h"
#include "platform/routines/TimedWait.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

namespace Brasswick::Engine {

namespace {

// The built-in clock waits are timed by the runner itself, per yield, so one instance may be
// shared by several routines at once (cached waits) without them disturbing each other.
enum class Clock : std::uint8_t { None, NextFrame, EndOfFrame, Timed };

struct Slot {
    std::shared_ptr<IRoutine> routine;
    // Points into the object that routine keeps alive; null for a routine that is advanced rather
    // than tested.
    WaitObject* wait = nullptr;
    Clock clock = Clock::None;
    // A frame number for NextFrame, seconds on the wait's own clock for Timed, unused otherwise.
    double until = 0.0;
};

Slot MakeSlot(const YieldValue& value)
{
    Slot slot{value.AsRoutine(), value.WaitPtr()};
    WaitObject* wait = slot.wait;
    if (!wait) {
        return slot;
    }
    // WaitForEndOfFrame derives from WaitForNextFrame, so it must be tested first or it would be
    // taken for a plain next-frame wait.
    if (dynamic_cast<WaitForEndOfFrame*>(wait)) {
        slot.clock = Clock::EndOfFrame;
    } else if (dynamic_cast<WaitForNextFrame*>(wait)) {
        slot.clock = Clock::NextFrame;
        // Yielded in frame 7, the deadline is 8, so the Tick of frame 8 lets it go.
        slot.until = static_cast<double>(Time::FrameCount() + 1);
    } else if (const auto* timed = dynamic_cast<TimedWait*>(wait)) {
        slot.clock = Clock::Timed;
        // Yielded at 10.0 with 1.5 seconds, it ends at 11.5. With 0 seconds the first test already
        // fails and the routine goes on in the same step.
        slot.until = timed->Now() + timed->Seconds();
    }
    return slot;
}

bool KeepWaiting(const Slot& slot)
{
    switch (slot.clock) {
    case Clock::NextFrame: return static_cast<double>(Time::FrameCount()) < slot.until;
    // The cast holds because MakeSlot sets Timed only after a successful dynamic_cast.
    case Clock::Timed: return static_cast<const TimedWait*>(slot.wait)->Now() < slot.until;
    case Clock::EndOfFrame:
    case Clock::None: break;
    }
    // Reached for waits that keep their own state, such as a predicate; Run handles EndOfFrame
    // before asking here.
    return slot.wait->KeepWaiting();
}

// Counts nested runner calls, and steps back on every way out, exceptions included.
struct BusyScope {
    explicit BusyScope(int& depth) : depth(depth) { ++depth; }
    ~BusyScope() { --depth; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
    int& depth;
};

} // namespace

struct RoutineRunner::Entry {
    std::uint64_t id = 0;
    const void* owner = nullptr;
    // The root routine first, the one being waited on last.
    std::vector<Slot> stack;
    bool running = false;
    bool finished = false;
    // The top is a WaitForEndOfFrame met before the next TickEndOfFrame.
    bool atEndOfFrame = false;
    std::int64_t lastFrame = -1;

    // Lists the innermost routine first, then its callers down to the root.
    std::string Trace() const
    {
        std::string trace;
        for (auto slot = stack.rbegin(); slot != stack.rend(); ++slot) {
            trace += slot->routine->DebugText();
            trace += '\n';
        }
        return trace;
    }
};

RoutineRunner::RoutineRunner() = default;

RoutineRunner::~RoutineRunner()
{
    // Frees the frames while the members still exist, since frame destructors may call back into
    // the runner.
    Clear();
}

RoutineHandle RoutineRunner::Start(const void* owner, Routine routine)
{
    auto entry = std::make_shared<Entry>();
    entry->id = nextId++;
    entry->owner = owner;
    entry->stack.push_back(Slot{std::make_shared<Routine>(std::move(routine))});
    // Listed before the first step, so the routine can already be found by Stop, StopAll and
    // IsRunning while it runs.
    entries.push_back(entry);
    Run(entry, Phase::Update);
    RemoveFinished();
    return RoutineHandle{entry->id};
}

void RoutineRunner::Stop(RoutineHandle handle)
{
    if (handle.IsValid()) {
        StopIf([&](const Entry& entry) { return entry.id == handle.id; });
    }
}

void RoutineRunner::StopAll(const void* owner)
{
    StopIf([&](const Entry& entry) { return entry.owner == owner; });
}

void RoutineRunner::Clear()
{
    StopIf([](const Entry&) { return true; });
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const
{
    return std::any_of(entries.begin(), entries.end(), [&](const std::shared_ptr<Entry>& entry) {
        return entry->id == handle.id && !entry->finished;
    });
}

std::size_t RoutineRunner::Count() const
{
    return static_cast<std::size_t>(std::count_if(entries.begin(), entries.end(),
        [](const std::shared_ptr<Entry>& entry) { return !entry->finished; }));
}

void RoutineRunner::Tick()
{
    {
        BusyScope scope(busy);
        const std::int64_t frame = Time::FrameCount();
        // Entries started during this walk are appended past the end and wait for the next frame.
        const std::size_t count = entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            // A copy of the pointer, because a Start inside Run may reallocate the list.
            const std::shared_ptr<Entry> entry = entries[i];
            if (!entry->finished && !entry->atEndOfFrame && entry->lastFrame != frame) {
                Run(entry, Phase::Update);
            }
        }
    }
    RemoveFinished();
}

void RoutineRunner::TickEndOfFrame()
{
    {
        BusyScope scope(busy);
        const std::size_t count = entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            const std::shared_ptr<Entry> entry = entries[i];
            if (!entry->finished && entry->atEndOfFrame) {
                Run(entry, Phase::EndOfFrame);
            }
        }
    }
    RemoveFinished();
}

void RoutineRunner::Run(const std::shared_ptr<Entry>& keep, Phase phase)
{
    Entry& entry = *keep;
    // A Tick called from inside a routine must not advance that same routine again.
    if (entry.finished || entry.running) {
        return;
    }
    BusyScope scope(busy);
    entry.running = true;
    // Set before the routine advances: one started in frame 7 is passed over by the Tick of frame
    // 7 and runs in frame 8.
    entry.lastFrame = Time::FrameCount();
    try {
        while (!entry.finished && !entry.stack.empty()) {
            // A copy: the routine stays alive through its own advance even if it is stopped.
            const Slot top = entry.stack.back();
            if (top.wait) {
                if (top.clock == Clock::EndOfFrame) {
                    // The flag tells a wait met earlier from one met just now. A second
                    // WaitForEndOfFrame yielded in this phase finds it cleared, so it holds until
                    // the next TickEndOfFrame.
                    if (phase == Phase::EndOfFrame && entry.atEndOfFrame) {
                        entry.atEndOfFrame = false;
                        entry.stack.pop_back();
                        continue;
                    }
                    entry.atEndOfFrame = true;
                    break;
                }
                if (KeepWaiting(top)) {
                    break;
                }
                entry.stack.pop_back();
                continue;
            }
            const bool yielded = top.routine->MoveNext();
            // The routine was stopped during its own advance, so whatever it yielded is dropped.
            if (entry.finished) {
                break;
            }
            if (!yielded) {
                entry.stack.pop_back();
                continue;
            }
            const YieldValue& value = top.routine->Current();
            // Nothing or a plain value ends the step; with no slot pushed, the next Tick advances
            // the same routine.
            if (!value.IsRoutine()) {
                break;
            }
            entry.stack.push_back(MakeSlot(value));
        }
    } catch (const std::exception& error) {
        // The whole stack ends, and parents do not see the exception. The trace is taken before
        // the frames are freed below.
        entry.finished = true;
        Log::Exception(error.what(), entry.Trace());
    } catch (...) {
        entry.finished = true;
        Log::Exception("unknown exception", entry.Trace());
    }
    entry.running = false;
    if (entry.stack.empty()) {
        entry.finished = true;
    }
    if (entry.finished) {
        entry.atEndOfFrame = false;
        // The frames die at the end of this block, after the entry's stack is empty, so a
        // destructor that calls the runner finds no half-freed stack.
        const std::vector<Slot> dead = std::move(entry.stack);
        entry.stack.clear();
    }
}

template <typename Test>
void RoutineRunner::StopIf(Test test)
{
    std::vector<std::shared_ptr<Entry>> stopped;
    {
        BusyScope scope(busy);
        for (const std::shared_ptr<Entry>& entry : entries) {
            if (!entry->finished && test(*entry)) {
                entry->finished = true;
                // A running entry frees its frames when its advance returns (Run).
                if (!entry->running) {
                    stopped.push_back(entry);
                }
            }
        }
        // Freeing frames runs their destructors, which may start or stop routines: do it
        // after the walk.
        for (const std::shared_ptr<Entry>& entry : stopped) {
            entry->atEndOfFrame = false;
            const std::vector<Slot> dead = std::move(entry->stack);
            entry->stack.clear();
        }
    }
    RemoveFinished();
}

void RoutineRunner::RemoveFinished()
{
    if (busy != 0) {
        return;
    }
    // Held during the erase so that a runner call made while entries are destroyed cannot begin a
    // second one.
    BusyScope scope(busy);
    std::erase_if(entries, [](const std::shared_ptr<Entry>& entry) { return entry->finished; });
}

} // namespace Brasswick::Engine
