#pragma once

#include "platform/routines/IRoutine.h"
#include "platform/routines/YieldValue.h"

namespace Cindral::Dungeon::Blackbox {

class BlackboxRoutine;

// The routine stack's one reused driver: each advance executes the top of the stack once.
class RoutineExecuteLast final : public Brasswick::Engine::IRoutine {
public:
    explicit RoutineExecuteLast(BlackboxRoutine& routine) : routine(&routine) {}

    bool MoveNext() override;
    const Brasswick::Engine::YieldValue& Current() const override { return current; }
    std::string DebugText() const override { return "RoutineExecuteLast"; }

private:
    // Names the driver itself without owning it (no allocation, no cycle).
    Brasswick::Engine::YieldValue current;
    BlackboxRoutine* routine;
};

} // namespace Cindral::Dungeon::Blackbox
