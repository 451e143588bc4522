#include "platform/routines/FrameBudgetRoutine.h"

#include "platform/core/FrameClock.h"
#include "platform/routines/Routine.h"

#include <utility>

namespace Brasswick::Engine {

FrameBudgetRoutine::FrameBudgetRoutine(Routine routine, double budgetSeconds) : budget(budgetSeconds)
{
    stack.push_back(std::make_shared<Routine>(std::move(routine)));
}

FrameBudgetRoutine::~FrameBudgetRoutine() = default;

bool FrameBudgetRoutine::MoveNext()
{
    const double start = FrameClock::Seconds();
    while (!stack.empty()) {
        // A copy: the routine stays alive through its own advance.
        const std::shared_ptr<IRoutine> top = stack.back();
        if (!top->MoveNext()) {
            stack.pop_back();
            continue;
        }
        const YieldValue& value = top->Current();
        if (value.IsWait()) {
            // The stack above tests it; this one resumes the routine that yielded it after.
            current = value;
            return true;
        }
        if (value.IsRoutine()) {
            stack.push_back(value.AsRoutine());
            continue;
        }
        if (FrameClock::Seconds() - start >= budget) {
            current = YieldValue();
            return true;
        }
    }
    current = YieldValue();
    return false;
}

std::string FrameBudgetRoutine::DebugText() const
{
    return stack.empty() ? std::string("FrameBudgetRoutine") : "FrameBudgetRoutine > " + stack.back()->DebugText();
}

} // namespace Brasswick::Engine
