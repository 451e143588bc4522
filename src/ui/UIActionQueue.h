#pragma once

#include <cstddef>
#include <deque>
#include <functional>

namespace Cindral::Dungeon::UI {

// A first-in first-out chain of steps: each step does its part and calls Next (at once, or when
// the window it opened has closed) to run the following one. Once the queue is empty, Next
// runs the final action a single time.
class UIActionQueue {
public:
    using Action = std::function<void()>;

    // Appends a step.
    void EnqueueAction(Action action);
    // Replaces the final action.
    void LastAction(Action action);
    // Takes the oldest step out and runs it; with none left, clears the final action and then
    // runs it; with neither, nothing.
    void Next();
    // Empties the queue; the final action is kept.
    void Clear();

    std::size_t Count() const { return actionQueue.size(); }
    bool HasLastAction() const { return static_cast<bool>(lastAction); }

private:
    std::deque<Action> actionQueue;
    Action lastAction;
};

} // namespace Cindral::Dungeon::UI
