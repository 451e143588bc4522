#pragma once

#include "platform/routines/IRoutine.h"
#include "platform/routines/YieldValue.h"

#include <memory>
#include <vector>

namespace Brasswick::Engine {

class Routine;

// Runs a routine (and every routine it yields, to their ends) as far as a share of the frame
// allows: each time it is advanced it goes on through the plain "next frame" yields until it
// has spent `budgetSeconds` by the FrameClock (real time in a windowed run; headless, the
// virtual clock, so there it runs to its first wait or end in one advance), and only then
// waits for the next frame. A wait object is handed up to the stack running it, so whatever
// waits still waits. With a budget of 0 every plain yield takes its frame, as without it.
class FrameBudgetRoutine final : public IRoutine {
public:
    FrameBudgetRoutine(Routine routine, double budgetSeconds);
    ~FrameBudgetRoutine() override;
    FrameBudgetRoutine(const FrameBudgetRoutine&) = delete;
    FrameBudgetRoutine& operator=(const FrameBudgetRoutine&) = delete;

    bool MoveNext() override;
    const YieldValue& Current() const override { return current; }
    std::string DebugText() const override;

private:
    // The routine first, the one being advanced last.
    std::vector<std::shared_ptr<IRoutine>> stack;
    double budget;
    YieldValue current;
};

} // namespace Brasswick::Engine
