#pragma once

#include "framework/Delegates/Delegate.h"
#include "framework/input/InputEvent.h"
#include "framework/input/InputInterpreter.h"

#include <memory>
#include <vector>

namespace Brasswick::Input {

class InputInterpreterUpdateInterval;

// Turns the three framing codes into per-frame events and into callbacks repeated at fixed
// intervals, so a task can work every frame, or every so many seconds, only while a context
// holding this interpreter is in a slot. Intervals advance by the frame's scaled delta time.
class InputInterpreterUpdate : public InputInterpreter {
public:
    InputInterpreterUpdate();
    ~InputInterpreterUpdate() override;

    InputEvent<> OnBeforeUpdate;
    InputEvent<> OnUpdate;
    InputEvent<> OnAfterUpdate;

    // The interval must be finite and above 0; a callback that already has an interval is an
    // error (the first record stays).
    InputInterpreterUpdateInterval* AddInterval(Delegates::Delegate<> method, float interval);
    // Nothing when the callback has no interval.
    void RemoveInterval(const Delegates::Delegate<>& method);
    std::size_t IntervalCount() const { return cachedTimeMethodIntervals.size(); }

    // The interval records stay.
    void CleanEvents() override;
    void SetupBindings() override;
    std::vector<InputClass> GetDependencies() override { return {}; }
    void EnableDependencies() override {}
    void DisableDependencies() override {}

private:
    void UpdateFrame(float deltaTime);

    // The records in the order they were added; a callback is found by comparing delegates.
    // Shared, so a record removed by a callback during a frame outlives that frame's walk.
    std::vector<std::shared_ptr<InputInterpreterUpdateInterval>> cachedTimeMethodIntervals;
    // Counts additions and removals, so a frame's walk knows when to check membership.
    unsigned revision = 0;
};

} // namespace Brasswick::Input
